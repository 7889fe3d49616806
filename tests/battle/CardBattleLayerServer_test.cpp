#include <gtest/gtest.h>

#include "battle/BattleScreenTest.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"

namespace {

using battletest::Model;

class CardBattleLayerServerTest : public battletest::BattleScreenTest {};

TEST_F(CardBattleLayerServerTest, StoryBattleRunsFromTheStartRequestToTheNextScreen) {
  SetDefaults(3, true);
  const short apBefore = Model()->m_playerInfo.m_baseInfo.m_AP;
  const int requests = m_server->server().GameRequestCount();
  EnterBattle();
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1) << "one start request";
  EXPECT_LT(Model()->m_playerInfo.m_baseInfo.m_AP, apBefore) << "the start reply's AP";
  EXPECT_EQ(Model()->m_battleSpeed, 3);
  PlayToPopups();
  cardbattle::CardBattle* battle = Screen()->GetBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->m_isOver);
  EXPECT_EQ(shownBox(), nullptr) << "the server's re-run agreed: " << shownBoxText();
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 2) << "one end request";
  const bool won = battle->m_isWin;
  if (won) {
    EXPECT_GT(Model()->m_playerInfo.m_levelProcess.m_levels[kLevel].m_difficultyClear[0], 0);
    EXPECT_GT(Screen()->GetRewards().m_gold, 0);
  }

  // The replay file of the end: both sides, the table, and the strategy turns sent ([99999] when unused).
  cardbattle::CardBattleReplayInfo saved;
  ASSERT_TRUE(saved.LoadFromXml(writablePath() + CardBattleLayer::kReplayFile));
  EXPECT_EQ(saved.m_listTurnOfStrategyUsed, battle->m_player1->m_strategyTurns);
  EXPECT_FALSE(saved.m_listTurnOfStrategyUsed.empty());
  auto rerun = cardbattle::ReplayRunner::Build(saved);
  cardbattle::ReplayRunner::Outcome outcome = cardbattle::ReplayRunner::Run(*rerun);
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.result, battle->GetResult());

  TapThroughPopups();
  const int next = Model()->IsTutorialFinished() ? 6 : 4;
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == next; }));
}

TEST_F(CardBattleLayerServerTest, ReplayOfTheLastBattleShowsTheSameEvents) {
  SetDefaults(3, true);
  EnterBattle();
  PlayToPopups();
  const std::vector<std::string> live = effects;
  ASSERT_FALSE(live.empty());
  TapThroughPopups();
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() != 2; }));

  effects.clear();
  cardbattle::CardBattleReplayInfo saved;
  ASSERT_TRUE(saved.LoadFromXml(writablePath() + CardBattleLayer::kReplayFile));
  Model()->m_currentReplayInfo = saved;
  Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_REPLAY;
  Model()->m_bStoryBattleReplay = true;
  const int requests = m_server->server().GameRequestCount();
  rootScene()->EnterLayer(4, 2, nullptr, false);
  ASSERT_TRUE(stepUntil([&] { return Screen()->GetBattle() && Screen()->IsEnding(); }, 600));
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 37; }, 600));
  EXPECT_EQ(effects, live);
  EXPECT_EQ(m_server->server().GameRequestCount(), requests) << "a replay sends nothing";
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
}

}  // namespace
