#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message/BattleMessages.h"
#include "core/message/ResultCode.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/text/TextString.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;
using storytest::Progress;

class StoryRoadTest : public storytest::StoryScreenTest {
 protected:
  // A null row gives 0 stars.
  static int Stars(const zivo::Node* row) {
    int stars = 0;
    for (int j = 0; j < 3; ++j) stars += row && row->getChildByName("star" + std::to_string(j)) ? 1 : 0;
    return stars;
  }
  // From the world map through field 1 and level 101 to its difficulty screen.
  void WalkToLevel101() {
    Enter(WorldLayer::kScreenId);
    tapNamed("field1");
    // A failed assertion ends only this helper. The test goes on and fails at its next tap or
    // check.
    ASSERT_TRUE(WaitForScreen(LevelLayer::kScreenId));
    tapNamed("level101");
    ASSERT_TRUE(WaitForScreen(DifficultyLayer::kScreenId));
    // The level's story dialog of a first visit, if its table has one, is read to its end.
    stepUntil([&] {
      // Runs once per step: while a dialog is up it is tapped and the wait goes on, and without
      // one the wait ends at once. The result of the wait is not checked here.
      if (!shownDialog()) return true;
      tap({320, 480});
      return false;
    });
  }
};

// The road of one story battle: the world map, the level list, the difficulty screen, the battle at speed 3
// with its result pop-ups, and back on the level list with the stars and unlocks of the end reply.
TEST_F(StoryRoadTest, AWonBattleShowsItsStarAndOpensTheNextLevel) {
  EditPlayer(&MakeUnbeatable);
  WalkToLevel101();
  EXPECT_EQ(Model()->m_currentBattleFieldId, 1);
  EXPECT_EQ(Model()->m_currentBattleInfoId, 101);
  EXPECT_EQ(Model()->m_currentBattleType, CGPlayerClientInfoManager::CBT_NORMAL);
  EXPECT_EQ(Model()->m_currentBattleBackGround, 1);
  // Taken before the tap, because the start reply overwrites the AP in the model.
  const short apBefore = Model()->m_playerInfo.m_baseInfo.m_AP;
  tapNamed("fightButton");
  PlayBattleTo(LevelLayer::kScreenId);
  EXPECT_EQ(Model()->m_currentBattleDifficulty, 0);
  EXPECT_EQ(Model()->m_battleSpeed, 3);
  EXPECT_EQ(Model()->m_playerInfo.m_baseInfo.m_AP, apBefore - 3) << "the start reply's AP";
  // The server's record is checked as well, so the star seen below stands for a stored clear and
  // not just a change in the client.
  EXPECT_EQ(ServerPlayer().m_levelProcess.m_levels[101].m_difficultyClear[0], 1);

  // The rows are fetched only after the return from the battle, since entering the list builds
  // them from the new progress.
  const auto& rows = Screen<LevelLayer>(6)->GetList().GetRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Stars(rows[0]), 1);
  EXPECT_TRUE(rows[1]->isEnabled()) << "the level after the cleared one opens";
  EXPECT_FALSE(rows[2]->isEnabled());

  // The difficulty screen now offers the second difficulty.
  tapNamed("level101");
  ASSERT_TRUE(WaitForScreen(DifficultyLayer::kScreenId));
  DifficultyLayer* difficulty = Screen<DifficultyLayer>(36);
  EXPECT_EQ(difficulty->GetClearedCount(), 1);
  EXPECT_EQ(difficulty->GetShownIndex(), 1);
}

TEST_F(StoryRoadTest, AStoredBattleReplaysToTheEventsOfItsFirstRun) {
  EditPlayer(&MakeUnbeatable);
  WalkToLevel101();
  tapNamed("fightButton");
  PlayBattleTo(LevelLayer::kScreenId);
  // A copy, because the replay writes its lines into the same `effects`. It must not be empty, or
  // a replay that does nothing would pass the comparison.
  const std::vector<std::string> live = effects;
  ASSERT_FALSE(live.empty());

  // Stored under its difficulty: the list of a level cleared once asks for difficulty 1 first.
  tapNamed("level101");
  ASSERT_TRUE(WaitForScreen(DifficultyLayer::kScreenId));
  tapNamed("replayButton");
  ASSERT_TRUE(WaitForScreen(ReplayLayer::kScreenId));
  ASSERT_TRUE(WaitForReply());
  ReplayLayer* replays = Screen<ReplayLayer>(37);
  // One clear makes difficulty 1 the highest filter, yet the battle was fought at difficulty 0.
  // The first list is therefore empty, and the battle appears only after the filter is changed.
  EXPECT_EQ(replays->GetFilter(), 1);
  EXPECT_TRUE(replays->GetReplays().empty());
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("REPLAY_NONE"));
  tapNode(shownBox());
  waitForBoxesClosed();
  tapNamed("filterButton");
  tapNamed("filterOption0");
  ASSERT_TRUE(WaitForReply());
  ASSERT_EQ(replays->GetReplays().size(), 1u);
  EXPECT_EQ(replays->GetFilter(), 0);
  EXPECT_EQ(replays->GetReplays()[0].m_player1.m_roleName, "Wanderer");

  effects.clear();
  // Counted after the list has been fetched, so that anything added later would come from the
  // replay or the return from it.
  const int requests = Requests();
  tapNamed("replayPlay0");
  ASSERT_TRUE(WaitForScreen(2));
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_REPLAY);
  // The replay runs through the whole battle before it returns, hence the long limit of 900
  // seconds instead of the default 30.
  ASSERT_TRUE(WaitForScreen(ReplayLayer::kScreenId, 900));
  EXPECT_EQ(effects, live);
  EXPECT_EQ(Requests(), requests) << "a replay asks the server nothing, nor does the list it returns to";
  EXPECT_EQ(replays->GetReplays().size(), 1u) << "the list is kept";
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
}

TEST_F(StoryRoadTest, TooLittleApIsRefusedWithoutAsking) {
  // The first difficulty costs 3 AP, so 2 is the highest amount that must be refused.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 2; });
  WalkToLevel101();
  // Counted after the walk, so that requests made on the way do not matter.
  const int requests = Requests();
  tapNamed("fightButton");
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), ResultCode::E_NOT_ENOUGH_AP);
  EXPECT_EQ(shownBox()->GetType(), MessageBoxInfo::E_YES_NO) << "the default display offers AP recovery";
  // No turns the AP recovery down, so the refusal ends without a request and the AP stays at 2.
  tapNode(shownBox()->GetNoButton());
  waitForBoxesClosed();
  EXPECT_EQ(rootScene()->GetCurrentLayer(), DifficultyLayer::kScreenId);
  EXPECT_EQ(Requests(), requests);

  // Exactly the cost passes.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 3; });
  tapNamed("fightButton");
  ASSERT_TRUE(WaitForScreen(2));
}

TEST_F(StoryRoadTest, ExploringAClearedLevelGrantsItsRewardsWithoutABattle) {
  EditPlayer([](DevPlayer& player) { Clear(player.m_info, {101}, 3); });
  WalkToLevel101();
  EXPECT_FALSE(named("fightButton")->isVisible());
  ASSERT_TRUE(named("exploreButton")->isVisible());
  EXPECT_EQ(Screen<DifficultyLayer>(36)->GetPanel(), nullptr) << "no panel once all are cleared";
  // Copied by value, since the reply changes the model's record. `after` below is a reference and
  // sees the new values.
  const CGPlayerBaseInfo before = Model()->m_playerInfo.m_baseInfo;
  tapNamed("exploreButton");
  ASSERT_TRUE(WaitForReply());
  // An error would open a box here, and its text is printed if the check fails.
  EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
  const CGPlayerBaseInfo& after = Model()->m_playerInfo.m_baseInfo;
  EXPECT_EQ(after.m_AP, before.m_AP - 2) << "the explore cost of the table";
  EXPECT_GT(after.m_gold, before.m_gold);
  EXPECT_EQ(after.m_gold, ServerPlayer().m_baseInfo.m_gold);
  zivo::Layer* popups = rootScene()->GetRewardMessageLayer();
  EXPECT_TRUE(popups && popups->getParent()) << "what was gained is shown";

  // Too little AP for another: refused here.
  ASSERT_TRUE(stepUntil([&] {
    // The pop-ups are gone once their layer has no parent. Until then each step taps the current
    // one away, so that the explore button can be reached again.
    if (!popups->getParent()) return true;
    tap({320, 480});
    return false;
  }));
  // One AP less than the explore cost of 2.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 1; });
  const int requests = Requests();
  tapNamed("exploreButton");
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), ResultCode::E_NOT_ENOUGH_AP);
  EXPECT_EQ(Requests(), requests);
}

}  // namespace
