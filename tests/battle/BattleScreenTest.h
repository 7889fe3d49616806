#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "battle/CardBattleLayer.h"
#include "battle/GameEffectManager.h"
#include "battle/RewardMessageLayer.h"
#include "cardbattle/CardBattleServices.h"
#include "cardbattle/battle/CardBattle.h"
#include "common/GameClock.h"
#include "core/message/AccountMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/GuestLogin.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

namespace battletest {

inline CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// The battle screen (2) and the result pop-ups in the root scene, against the stand-in server over loopback,
// with a new player logged in; the screens a battle leaves for are fakes. Battles are story level 101 at
// difficulty 0 unless a test sets otherwise; the effect lines the screen hands on are kept in `effects`.
class BattleScreenTest : public testsupport::ScreenTest {
 protected:
  static constexpr int kLevel = 101;

  void SetUp() override {
    ScreenTest::SetUp();
    GameClock::setFixed(1700000000);
    fakes::resetAll();
    zivo::FileUtils::getInstance()->setSearchRoots(
        {writablePath(), testsupport::resourcePath(""), testsupport::placeholderArtPath()});
    m_server =
        std::make_unique<testsupport::LoopbackServer>(testsupport::scratchDir("battle-screen-updates"));
    CGSoundManager::Create();
    cardbattle::CardBattleServices::SetWritablePath(writablePath());
    CGScreenFactories::SetScreen(2, &CGScreenFactories::Make<CardBattleLayer>);
    for (auto [id, make] : {std::pair{4, &fakes::makeFake<4>}, std::pair{6, &fakes::makeFake<6>},
                            std::pair{8, &fakes::makeFake<8>}, std::pair{37, &fakes::makeFake<37>},
                            std::pair{38, &fakes::makeFake<38>}, std::pair{41, &fakes::makeFake<41>},
                            std::pair{42, &fakes::makeFake<42>}, std::pair{79, &fakes::makeFake<79>},
                            std::pair{82, &fakes::makeFake<82>}}) {
      CGScreenFactories::SetScreen(id, make);
    }
    CGScreenFactories::SetRewardMessageLayer(&CGScreenFactories::MakeLayer<RewardMessageLayer>);
    Model()->m_playerInfo = CGPlayerInfo();
    Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_NORMAL;
    Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
    Model()->m_currentBattleInfoId = kLevel;
    Model()->m_currentBattleDifficulty = 0;
    Model()->m_bReturnToMainLayerAfterBattle = false;
    runRootScene();
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    LogIn();
    // Past the tutorial's battle intro and with the skip button enabled, also after an end reply.
    Model()->m_playerInfo.m_baseInfo.m_tutorial = 50;
    EditServerPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_tutorial = 50; });
    SetDefaults(1, true);
    CardBattleLayer::SetEffectListener([this](const std::string& line) { effects.push_back(line); });
  }
  void TearDown() override {
    CardBattleLayer::SetEffectListener(nullptr);
    cardbattle::CardBattleServices::SetWritablePath("");
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    GameEffectManager::Instance()->Clear();
    m_server.reset();
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }

  static void SetDefaults(int speed, bool automatic) {
    zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", speed);
    zivo::UserDefault::getInstance()->setBoolForKey("auto", automatic);
  }

  using Reply = testsupport::KeptReply;
  testsupport::StepUntil Stepper() {
    return [this](const std::function<bool()>& done) { return stepUntil(done); };
  }
  zivo::RefPtr<Reply> Send(PackageMessage& request) { return testsupport::SendAndWait(request, Stepper()); }
  void LogIn() { ASSERT_TRUE(testsupport::LogInNewPlayer("guest-battle", "Fighter", Stepper())); }
  // Puts the player's first strategy into lineup 0, on the server too.
  void EquipStrategy() {
    cardbattle::PlayerDeckInfo decks = Model()->m_playerInfo.m_PlayerDeckInfo;
    ASSERT_FALSE(Model()->m_playerInfo.m_mapStrategyInfo.empty());
    decks.m_deckStrategy[0] = Model()->m_playerInfo.m_mapStrategyInfo.begin()->first;
    PackageMessageUpdatePlayerDeck update;
    update.m_deckInfo = decks;
    ASSERT_EQ(Send(update)->code, 0);
    Model()->m_playerInfo.m_PlayerDeckInfo = decks;
  }

  // The server's record of the player, under the server's lock.
  template <typename Fn>
  void EditServerPlayer(Fn fn) {
    DevGame& game = m_server->server().Game();
    std::lock_guard<std::mutex> lock(game.Mutex());
    DevPlayer* player = game.World().FindPlayer(Model()->m_playerInfo.m_baseInfo.m_playerId);
    ASSERT_NE(player, nullptr);
    fn(*player);
  }

  CardBattleLayer* Screen() const { return dynamic_cast<CardBattleLayer*>(rootScene()->GetLayer(2)); }
  RewardMessageLayer* Popups() const {
    return dynamic_cast<RewardMessageLayer*>(rootScene()->GetRewardMessageLayer());
  }
  bool PopupsShown() const { return Popups() && Popups()->getParent() != nullptr; }

  // Enters the battle screen and steps until the battle has been built and its start effect has ended.
  void EnterBattle() {
    rootScene()->EnterLayer(4, 2, nullptr, false);
    ASSERT_TRUE(stepUntil([&] { return Screen() && Screen()->GetBattle() && !Screen()->IsPaused(); }, 30));
  }
  // Steps until the battle's result pop-ups show.
  void PlayToPopups(double seconds = 600) {
    ASSERT_TRUE(stepUntil([&] { return PopupsShown(); }, seconds));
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

  std::unique_ptr<testsupport::LoopbackServer> m_server;
  std::vector<std::string> effects;
};

}  // namespace battletest
