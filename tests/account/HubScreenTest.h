#pragma once

#include <memory>
#include <string>

#include "account/home/MainLayer.h"
#include "account/hub/MainBGLayer.h"
#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGPlayerExpConfig.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "support/FixedGameClock.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TipsTextManager.h"

namespace hubtest {

inline CGPlayerClientInfoManager* model() { return CGPlayerClientInfoManager::Instance(); }
inline CGPlayerBaseInfo& base() { return model()->m_playerInfo.m_baseInfo; }

// The reply of one request, kept.
struct Reply : zivo::Ref {
  bool on(PackageMessageReturn* reply) {
    code = reply->m_iReturnCode;
    if (auto* login = dynamic_cast<PackageMessageReturnLogin*>(reply)) this->login = login->m_login;
    return true;
  }
  int code = -1;
  LoginReplyInfo login;
};

// Screen tests of the hub against the stand-in server over real HTTP: the packaged resources with the
// placeholder art, the game tables, the clock fixed at Friday 2014-03-07 12:00, and a player created and
// logged in as the login road leaves one (the login reply applied to the player model, the tutorial done).
// The hub frame is the built-in one and the home screen is registered at 4; every other id of the hub shows a
// fake screen, so that a button's target can be seen.
class HubScreenTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    zivo::FileUtils::getInstance()->setSearchRoots(
        {writablePath(), testsupport::resourcePath(""), std::string(GAME_BINARY_DIR) + "/placeholder-art/"});
    m_clock = std::make_unique<testsupport::FixedGameClock>("2014-3-7-12-0-0");
    fakes::resetAll();
    m_server = std::make_unique<testsupport::LoopbackServer>(testsupport::scratchDir("hub-updates"));
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    CGScreenFactories::SetHubFrame(&CGScreenFactories::MakeLayer<MainBGLayer>);
    CGScreenFactories::SetScreen(MainLayer::kScreenId, &CGScreenFactories::Make<MainLayer>);
    *model() = CGPlayerClientInfoManager();
    TipsTextManager::Create()->Load(testsupport::resourcePath("fonts/tipstext.xml"));
    CGPlayerExpConfig::Create()->Load(testsupport::resourcePath("ExpConfig.xml"));
    runRootScene();
    step(2);
    LogIn();
  }
  void TearDown() override {
    m_server.reset();
    *model() = CGPlayerClientInfoManager();
    m_clock.reset();
    ScreenTest::TearDown();
  }

  // Registers fake screens at these ids.
  template <int... Ids>
  void RegisterFakes() {
    (CGScreenFactories::SetScreen(Ids, &fakes::makeFake<Ids>), ...);
  }

  zivo::RefPtr<Reply> Send(PackageMessage& request) {
    zivo::RefPtr<Reply> reply(new Reply());
    reply->release();
    EXPECT_TRUE(WebClient::GetInstance()->send(&request, reply.get(), &Reply::on));
    EXPECT_TRUE(stepUntil([&] { return !WebClient::GetInstance()->IsSending(); }));
    return reply;
  }

  // A guest account with a new player, then its login reply applied to the model.
  void LogIn() {
    PackageMessageLogin login;
    login.m_sessionId = "guest-hub";
    auto first = Send(login);
    ASSERT_EQ(first->code, 0);
    Session(first->login);
    PackageMessageCreatePlayer create;
    create.m_accountId = first->login.m_accountId;
    create.m_roleName = "Hubert";
    ASSERT_EQ(Send(create)->code, 0);
    auto again = Send(login);
    ASSERT_EQ(again->code, 0);
    Session(again->login);
    model()->ApplyLoginReply(again->login);
    model()->m_bShowLoginRewardLayer = again->login.m_showLoginReward;
    model()->m_oldSlotNum = base().m_slot;
    base().m_tutorial = 100;
  }

  // Enters a screen and runs the switch (with the return buttons' slides).
  void Enter(int id) {
    rootScene()->EnterLayer(-1, id, nullptr, false);
    stepSeconds(0.5);
  }
  // Waits, with time for the server to answer, until a box can be answered.
  void WaitForServerBox() {
    ASSERT_TRUE(stepUntil([&] {
      return rootScene()->GetMessageBoxes().GetState() == CGMessageBoxQueue::E_SHOWN;
    })) << "no box came";
  }
  // Waits for the box and answers it: Yes or No on a yes/no box, a tap on any other.
  void AnswerBox(bool yes) {
    waitForBox();
    MessageBoxLayer* box = shownBox();
    ASSERT_NE(box, nullptr);
    if (box->GetType() == MessageBoxInfo::E_YES_NO) {
      tapNode(yes ? box->GetYesButton() : box->GetNoButton());
    } else {
      tapNode(box);
    }
  }
  MainBGLayer* frame() const { return dynamic_cast<MainBGLayer*>(rootScene()->GetMainBG()); }
  MainLayer* home() const { return dynamic_cast<MainLayer*>(rootScene()->GetLayer(MainLayer::kScreenId)); }

  testsupport::LoopbackServer& server() { return *m_server; }

 private:
  static void Session(const LoginReplyInfo& login) {
    model()->m_accountId = login.m_accountId;
    model()->m_verification = login.m_verification;
    WebClient::GetInstance()->SetMessageIndex(login.m_verification);
  }

  std::unique_ptr<testsupport::FixedGameClock> m_clock;
  std::unique_ptr<testsupport::LoopbackServer> m_server;
};

}  // namespace hubtest
