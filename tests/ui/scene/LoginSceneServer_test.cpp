/*
 * Sends the root scene's own requests to a local server and checks what comes back to the player.
 * Each test starts on the home screen with a freshly created player. The network answers while
 * frames are stepped, so waiting means stepping until a condition holds. One test pays for an
 * order and lets the purchase poll collect it; the other asks for notices, which use the
 * background channel and end at the hub frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/GameClock.h"
#include "core/message/AccountMessages.h"
#include "core/message/ShopMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/RefPtr.h"
#include "support/GuestLogin.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace {

CGPlayerClientInfoManager* model() { return CGPlayerClientInfoManager::Instance(); }

// The root scene's requests against the stand-in server, with a player who has just been created.
class LoginSceneServerTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameClock::setFixed(1700000000);
    fakes::resetAll();
    m_server = std::make_unique<testsupport::LoopbackServer>(testsupport::scratchDir("scene-server-updates"));
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    // The hub frame is a recording fake, so the notice test can read which of its methods were
    // called.
    CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
    model()->m_playerInfo = CGPlayerInfo();
    runRootScene();
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    CreatePlayer();
  }
  void TearDown() override {
    m_server.reset();
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }

  // Lets the support helpers wait by running this fixture's frames. The function captures the
  // fixture, so it must not outlive the test.
  testsupport::StepUntil Stepper() {
    return [this](const std::function<bool()>& done) { return stepUntil(done); };
  }
  zivo::RefPtr<testsupport::KeptReply> Send(PackageMessage& request) {
    return testsupport::SendAndWait(request, Stepper());
  }
  void CreatePlayer() { ASSERT_TRUE(testsupport::LogInNewPlayer("guest-scene", "Scene", Stepper())); }
  // The client has two channels, and the tests may only go on when both are quiet.
  bool idle() {
    return !WebClient::GetInstance()->IsSending() && !WebClient::GetInstance()->IsSendingBackGround();
  }

  std::unique_ptr<testsupport::LoopbackServer> m_server;
};

TEST_F(LoginSceneServerTest, PaidOrderArrivesThroughThePollOnce) {
  // The new player may already own money, so only the gain is compared: a price of 6 brings 60
  // gems.
  const int money = model()->m_playerInfo.m_baseInfo.m_money;
  PackageMessagePay pay;
  pay.m_orderInfo.m_orderId = "order-7";
  pay.m_orderInfo.m_price = 6;
  ASSERT_EQ(Send(pay)->code, 0);
  // Counted after the payment has been answered, so the one request expected on top can only be
  // the poll's.
  const int requests = m_server->server().GameRequestCount();
  rootScene()->readyToCheckPay();
  stepSeconds(LoginScene::kCheckPayInterval);
  // The loopback answer may already be in, within the frames stepped after the poll fired.
  EXPECT_TRUE(WebClient::GetInstance()->IsSending() || m_server->server().GameRequestCount() > requests)
      << "the poll has asked";
  // A quiet client alone is not enough, since it is quiet before the poll asks as well. The count
  // reaches 0 only when the poll is over.
  ASSERT_TRUE(stepUntil([&] { return idle() && rootScene()->GetCheckPayCount() == 0; }));
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1);
  waitForBox();
  EXPECT_EQ(shownBoxText(), "Recharge arrived: 60 gems.");
  EXPECT_EQ(model()->m_playerInfo.m_baseInfo.m_money, money + 60);
  tap({10, 10});
  waitForBoxesClosed();
  // Six intervals are as long as a complete poll; a poll still alive would have asked again in
  // that time.
  stepSeconds(6 * LoginScene::kCheckPayInterval);
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1) << "the reply ended the poll";
  EXPECT_FALSE(rootScene()->isScheduled(&LoginScene::execCheckPay));
}

TEST_F(LoginSceneServerTest, NoticesGoToTheHubFrame) {
  auto* hub = dynamic_cast<fakes::FakeHubFrame*>(rootScene()->GetMainBG());
  ASSERT_NE(hub, nullptr);
  // Entering the home screen and logging in may have called the hub already, so the record starts
  // empty here.
  hub->m_calls.clear();
  rootScene()->CheckNotice();
  EXPECT_TRUE(WebClient::GetInstance()->IsSendingBackGround());
  EXPECT_FALSE(WebClient::GetInstance()->IsSending()) << "the main channel stays free";
  ASSERT_TRUE(stepUntil([&] { return idle(); }));
  step();
  EXPECT_EQ(hub->m_calls, std::vector<std::string>{"onWebNoticeReturn"});
}

}  // namespace
