#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "DevPlayer.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "support/BattleServerTest.h"
#include "ui/FakeOverlays.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGDefaultErrorDisplay.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "world/story/CampaignLayer.h"
#include "world/story/DifficultyLayer.h"
#include "world/story/EliteLayer.h"
#include "world/story/LevelLayer.h"
#include "world/story/ReplayLayer.h"
#include "world/story/WorldLayer.h"

namespace storytest {

inline CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }
inline CGPlayerLevelProcess& Progress() { return Model()->m_playerInfo.m_levelProcess; }

// The story screens (5, 6, 7, 8, 36, 37) with the real battle screen (2) and result pop-ups in the root
// scene, against the stand-in server over loopback, with a new player logged in past the tutorial; the home
// screen is a fake and the share pop-up the fake of tests/ui. The battle screen's effect lines are kept in
// `effects`.
class StoryScreenTest : public testsupport::BattleServerTest {
 protected:
  StoryScreenTest() : BattleServerTest("story-updates", "guest-story", "Wanderer") {}

  void SetUpBeforeLogin() override {
    CGScreenFactories::SetScreen(5, &CGScreenFactories::Make<WorldLayer>);
    CGScreenFactories::SetScreen(6, &CGScreenFactories::Make<LevelLayer>);
    CGScreenFactories::SetScreen(7, &CGScreenFactories::Make<EliteLayer>);
    CGScreenFactories::SetScreen(8, &CGScreenFactories::Make<CampaignLayer>);
    CGScreenFactories::SetScreen(36, &CGScreenFactories::Make<DifficultyLayer>);
    CGScreenFactories::SetScreen(37, &CGScreenFactories::Make<ReplayLayer>);
    CGScreenFactories::SetShareLayer(&fakes::FakePopup::makeWith);
    SetBattleDefaults(3, true);
  }
  void SetUpAfterLogin() override {
    EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_tutorial = 100; });
  }

  // Changes the player on the server, then gives the client the server's record, as a new login would.
  void EditPlayer(const std::function<void(DevPlayer&)>& edit) {
    EditServerPlayer([&](DevPlayer& player) {
      edit(player);
      Model()->m_playerInfo = player.m_info;
    });
  }
  // The server's record of the player.
  CGPlayerInfo ServerPlayer() {
    std::lock_guard<std::mutex> lock(m_server->server().Game().Mutex());
    return m_server->server().Game().World().FindPlayer(Model()->m_playerInfo.m_baseInfo.m_playerId)->m_info;
  }
  int Requests() { return m_server->server().GameRequestCount(); }
  // Replaces the level table the client and the server share (the next test's server loads the packaged one).
  void LoadLevelTable(const std::string& xml) {
    const std::string path = writablePath() + "TestLevels.xml";
    std::ofstream(path) << xml;
    ASSERT_EQ(CGLevelInfoManager::GetInstance()->Load(path), 1);
  }

  // Levels cleared on their first `difficulties` difficulties.
  static void Clear(CGPlayerInfo& info, std::initializer_list<int> levels, int difficulties = 1) {
    for (int id : levels) {
      CGPlayerLevelProcess::SLevelProcess& level = info.m_levelProcess.m_levels[id];
      level.m_levelId = id;
      for (int d = 0; d < difficulties; ++d) level.m_difficultyClear[d] = 1;
    }
  }
  // Cards of level 200 before a wall none breaks: every battle of the player is won.
  static void MakeUnbeatable(DevPlayer& player) {
    player.m_info.m_baseInfo.m_Hp = 900000;
    for (auto& [uid, card] : player.m_info.m_vectorCardsInfo) card.m_Level = 200;
  }
  // One weak card before a wall of 1 HP: every battle of the player is lost.
  static void MakeHarmless(DevPlayer& player) {
    player.m_info.m_baseInfo.m_Hp = 1;
    auto& deck = player.m_info.m_PlayerDeckInfo.m_deckCards[0];
    deck.resize(1);
    for (auto& [uid, card] : player.m_info.m_vectorCardsInfo) card.m_Level = 1;
  }

  void Enter(int id, void* param = nullptr) {
    rootScene()->EnterLayer(-1, id, param, false);
    ASSERT_TRUE(WaitForScreen(id));
  }
  bool WaitForScreen(int id, double seconds = 30) {
    return stepUntil(
        [&] {
          return rootScene()->GetCurrentLayer() == id && rootScene()->GetSwitchState() == LoginScene::E_IDLE;
        },
        seconds);
  }
  bool WaitForReply() {
    return stepUntil([] { return !WebClient::GetInstance()->IsSending(); });
  }
  // Plays the battle the screen entered to its result pop-ups, taps them away and waits for the next screen.
  void PlayBattleTo(int next) {
    ASSERT_TRUE(WaitForScreen(2));
    ASSERT_TRUE(stepUntil([&] { return PopupsShown(); }, 900)) << "no result pop-ups: " << shownBoxText();
    ASSERT_NO_FATAL_FAILURE(TapThroughPopups());
    ASSERT_TRUE(WaitForScreen(next, 60)) << "on screen " << rootScene()->GetCurrentLayer();
  }
  static std::string ErrorText(int code) { return CGDefaultErrorDisplay::ErrorText(code); }

  template <class T>
  T* Screen(int id) const {
    return dynamic_cast<T*>(rootScene()->GetLayer(id));
  }

};

}  // namespace storytest
