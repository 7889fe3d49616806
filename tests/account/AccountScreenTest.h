#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "DevPlayer.h"
#include "core/config/CGUserConfig.h"
#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "ui/scene/CGDefaultErrorDisplay.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace accounttest {

// The account screens against the stand-in server on loopback: the server's state is set up through its
// world, the screens talk to it over real HTTP.
class AccountScreenTest : public testsupport::ScreenTest {
 protected:
  static constexpr const char* kDevice = "test-device";

  void SetUp() override {
    ScreenTest::SetUp();
    // The settings and the player model live for the run: each test starts from none.
    CGUserConfig* config = CGUserConfig::Create();
    config->m_account.clear();
    config->m_password.clear();
    config->m_deviceId.clear();
    config->m_server = CGUpdateFileList::SServerInfo();
    CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
    model->m_accountId = 0;
    model->m_playerInfo = CGPlayerInfo();
    model->m_bClearCache = false;
    model->m_bShowLoginBillboardLayer = false;
    model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_NORMAL;
    // The placeholder art of the build, as the host finds it.
    zivo::FileUtils::getInstance()->addSearchRoot(GAME_BINARY_DIR "/placeholder-art/");
    std::filesystem::create_directories(writablePath() + "/updates");
    m_server = std::make_unique<testsupport::LoopbackServer>(writablePath() + "/updates");
    zivo::Device::setDeviceIdentifier(kDevice);
    AccessPlatForm::bOpsLogin = false;
    AccessPlatForm::loginType = 0;
  }
  void TearDown() override {
    m_server.reset();
    AccessPlatForm::bOpsLogin = false;
    AccessPlatForm::login_name.clear();
    AccessPlatForm::sid.clear();
    AccessPlatForm::nick_name.clear();
    ScreenTest::TearDown();
  }

  DevWorld& world() { return m_server->server().Game().World(); }
  // A named account on the server with a player of that tutorial progress and rename demand.
  DevPlayer& addAccountWithPlayer(const std::string& name, const std::string& password, int tutorial,
                                  int rename = 0, const std::string& guestId = "") {
    int code = 0;
    DevAccountBook::Account* account = world().Accounts().Register(name, password, guestId, code);
    EXPECT_NE(account, nullptr) << code;
    DevPlayer& player = world().AddPlayer(account->m_accountId);
    account->m_playerId = player.m_info.m_baseInfo.m_playerId;
    player.m_info.m_baseInfo.m_roleName = name + "Role";
    player.m_info.m_baseInfo.m_tutorial = tutorial;
    player.m_info.m_baseInfo.m_needRename = rename;
    return player;
  }

  // Sends a login as the login screen does and applies its reply to the player model and the request client.
  void logIn(PackageMessageLogin& request) {
    struct Waiter : zivo::Ref {
      bool onReply(PackageMessageReturn* reply) {
        auto* login = static_cast<PackageMessageReturnLogin*>(reply);
        CGPlayerClientInfoManager::Instance()->ApplyLoginReply(login->m_login);
        WebClient::GetInstance()->SetMessageIndex(login->m_login.m_verification);
        done = true;
        return true;
      }
      bool done = false;
    };
    auto* waiter = new Waiter();
    waiter->autorelease();
    waiter->retain();
    WebClient::GetInstance()->send(&request, waiter, &Waiter::onReply);
    EXPECT_TRUE(stepUntil([&] { return waiter->done; }));
    waiter->release();
  }

  // Steps until the current screen is `id` (or the box of a refusal shows).
  bool waitForScreen(int id) {
    return stepUntil(
        [&] { return rootScene()->GetCurrentLayer() == id && rootScene()->GetSwitchState() == 0; });
  }
  bool waitForReply() {
    return stepUntil([] { return !WebClient::GetInstance()->IsSending(); });
  }
  // The text of the box the default error display shows for a code.
  static std::string errorText(int code) { return CGDefaultErrorDisplay::ErrorText(code); }

  std::unique_ptr<testsupport::LoopbackServer> m_server;
};

}  // namespace accounttest
