#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DevPlayer.h"
#include "battle/CardBattleLayer.h"
#include "battle/GameEffectManager.h"
#include "battle/RewardMessageLayer.h"
#include "cardbattle/CardBattleServices.h"
#include "common/GameClock.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/GuestLogin.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace testsupport {

// The real battle screen (2) and result pop-ups in the root scene, against the stand-in server over
// loopback, with a new player logged in from the fake home screen (4). A fixture adds its own screens and
// player; the effect lines the battle screen hands on are kept in `effects`.
class BattleServerTest : public ScreenTest {
 protected:
  static CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

  // `updates` names the server's scratch folder; `guest` and `playerName` the new player.
  BattleServerTest(std::string updates, std::string guest, std::string playerName)
      : m_updates(std::move(updates)), m_guest(std::move(guest)), m_playerName(std::move(playerName)) {}

  // The fixture's screens (besides 2 and the fake 4) and the client's model, before the login.
  virtual void SetUpBeforeLogin() = 0;
  // The logged-in player.
  virtual void SetUpAfterLogin() {}

  void SetUp() override {
    ScreenTest::SetUp();
    GameClock::setFixed(1700000000);
    fakes::resetAll();
    zivo::FileUtils::getInstance()->setSearchRoots({writablePath(), resourcePath(""), placeholderArtPath()});
    m_server = std::make_unique<LoopbackServer>(scratchDir(m_updates));
    CGSoundManager::Create();
    cardbattle::CardBattleServices::SetWritablePath(writablePath());
    CGScreenFactories::SetScreen(2, &CGScreenFactories::Make<CardBattleLayer>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetRewardMessageLayer(&CGScreenFactories::MakeLayer<RewardMessageLayer>);
    *Model() = CGPlayerClientInfoManager();
    SetUpBeforeLogin();
    runRootScene();
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    ASSERT_TRUE(LogInNewPlayer(m_guest, m_playerName, Stepper()));
    SetUpAfterLogin();
    CardBattleLayer::SetEffectListener([this](const std::string& line) { effects.push_back(line); });
  }
  void TearDown() override {
    CardBattleLayer::SetEffectListener(nullptr);
    cardbattle::CardBattleServices::SetWritablePath("");
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    GameEffectManager::Instance()->Clear();
    m_server.reset();
    *Model() = CGPlayerClientInfoManager();
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }

  static void SetBattleDefaults(int speed, bool automatic) {
    zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", speed);
    zivo::UserDefault::getInstance()->setBoolForKey("auto", automatic);
  }

  StepUntil Stepper() {
    return [this](const std::function<bool()>& done) { return stepUntil(done); };
  }

  // Runs `edit` on the server's record of the player, under the server's lock.
  void EditServerPlayer(const std::function<void(DevPlayer&)>& edit) {
    DevGame& game = m_server->server().Game();
    std::lock_guard<std::mutex> lock(game.Mutex());
    DevPlayer* player = game.World().FindPlayer(Model()->m_playerInfo.m_baseInfo.m_playerId);
    ASSERT_NE(player, nullptr);
    edit(*player);
  }

  bool PopupsShown() const {
    zivo::Layer* popups = rootScene()->GetRewardMessageLayer();
    return popups && popups->getParent() != nullptr;
  }
  // Taps each pop-up away as soon as it takes the tap; steps until they are gone.
  void TapThroughPopups() {
    ASSERT_TRUE(stepUntil(
        [&] {
          if (!PopupsShown()) return true;
          tap({320, 480});
          return false;
        },
        300));
  }

  std::unique_ptr<LoopbackServer> m_server;
  std::vector<std::string> effects;

 private:
  std::string m_updates;
  std::string m_guest;
  std::string m_playerName;
};

}  // namespace testsupport
