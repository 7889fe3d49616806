/*
 * Plays battles on the screen against the test server and compares what both sides hold
 * afterwards. The order is fixed: the player model is prepared, EnterBattle sends the start
 * request, PlayToPopups runs on past the end request, and TapThroughPopups leaves for the next
 * layer. Request counts taken before entry show what each stage sent. The replay file saved at the
 * end is also read back, to run the same battle without a screen and to show it again in replay
 * mode.
 */
#include <gtest/gtest.h>

#include "battle/BattleScreenTest.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/EventMessages.h"

namespace {

using battletest::Model;

class CardBattleLayerServerTest : public battletest::BattleScreenTest {};

TEST_F(CardBattleLayerServerTest, StoryBattleRunsFromTheStartRequestToTheNextScreen) {
  SetBattleDefaults(3, true);
  const short apBefore = Model()->m_playerInfo.m_baseInfo.m_AP;
  // Later counts are relative to this one: one more after entry, two more once the popups are up.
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
  // Either outcome passes the test; the cleared level and the gold are checked after a win.
  if (won) {
    EXPECT_GT(Model()->m_playerInfo.m_levelProcess.m_levels[kLevel].m_difficultyClear[0], 0);
    EXPECT_GT(Screen()->GetRewards().m_gold, 0);
  }

  // The replay file of the end: both sides, the table, and the strategy turns sent ([99999] when unused).
  cardbattle::CardBattleReplayInfo saved;
  ASSERT_TRUE(saved.LoadFromXml(writablePath() + CardBattleLayer::kReplayFile));
  EXPECT_EQ(saved.m_listTurnOfStrategyUsed, battle->m_player1->m_strategyTurns);
  // An unused strategy is saved as the single entry 99999, so the list has an entry in both cases.
  EXPECT_FALSE(saved.m_listTurnOfStrategyUsed.empty());
  // The saved file alone must be enough to reach the same result, so the battle is rebuilt from it
  // and run with no screen.
  auto rerun = cardbattle::ReplayRunner::Build(saved);
  cardbattle::ReplayRunner::Outcome outcome = cardbattle::ReplayRunner::Run(*rerun);
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.result, battle->GetResult());

  TapThroughPopups();
  const int next = Model()->IsTutorialFinished() ? 6 : 4;
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == next; }));
}

TEST_F(CardBattleLayerServerTest, ReplayOfTheLastBattleShowsTheSameEvents) {
  SetBattleDefaults(3, true);
  EnterBattle();
  PlayToPopups();
  // A copy is needed because the same effects list is cleared and filled again by the replay.
  const std::vector<std::string> live = effects;
  ASSERT_FALSE(live.empty());
  TapThroughPopups();
  // The replay enters layer 2 again, so the first visit has to be over before the mode is changed.
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() != 2; }));

  effects.clear();
  cardbattle::CardBattleReplayInfo saved;
  ASSERT_TRUE(saved.LoadFromXml(writablePath() + CardBattleLayer::kReplayFile));
  Model()->m_currentReplayInfo = saved;
  Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_REPLAY;
  Model()->m_bStoryBattleReplay = true;
  const int requests = m_server->server().GameRequestCount();
  rootScene()->EnterLayer(4, 2, nullptr, false);
  // The battle pointer is tested first because the screen may not have built its battle in the
  // first steps.
  ASSERT_TRUE(stepUntil([&] { return Screen()->GetBattle() && Screen()->IsEnding(); }, 600));
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 37; }, 600));
  EXPECT_EQ(effects, live);
  EXPECT_EQ(m_server->server().GameRequestCount(), requests) << "a replay sends nothing";
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
}

// Every battle type the screen sends: the start and end requests of the type, the server's re-run agreeing,
// the reply's state on the player and the screen the type returns to.
TEST_F(CardBattleLayerServerTest, EveryBattleTypeIsStartedEndedAndCheckedAndLeavesForItsScreen) {
  constexpr int kWorkdayCampaign = 1 * CGLevelInfoManager::kWorkdayCampaignFactor + 11;
  using Info = CGPlayerClientInfoManager;
  struct Case {
    const char* what;
    int type;
    // Runs before the request count is taken, so the messages it sends itself are not counted as
    // battle requests.
    std::function<void()> prepare;  // on the server and in the player model, before the battle
    // What the end reply puts on the player, as the server keeps it (-1: nothing, as after a lost campaign).
    std::function<int(const CGPlayerInfo&, bool won)> state;
    int next;
  };
  const auto campaignFloor = [](int id) {
    // The id is captured by value because the returned function is called long after campaignFloor
    // has returned. The remainder drops the workday part of an id: with a factor above 11, 1 *
    // factor + 11 is looked up under 11.
    return [id](const CGPlayerInfo& p, bool won) {
      auto it = p.m_levelProcess.m_campaigns.find(id % CGLevelInfoManager::kWorkdayCampaignFactor);
      return !won || it == p.m_levelProcess.m_campaigns.end() ? -1
                                                              : static_cast<int>(it->second.m_currentFloor);
    };
  };
  const Case cases[] = {
      {"campaign", Info::CBT_CAMPAIGN,
       [&] {
         // Campaign 2 opens once the levels of battle field 2 are cleared.
         EditServerPlayer([](DevPlayer& player) {
           // This edits the server's copy of the player, as it is the server that accepts or
           // refuses the start request.
           for (int id : {201, 202, 203, 204}) player.m_info.m_levelProcess.m_levels[id] = {id, {1, 0, 0}, {}};
         });
         Model()->m_currentCampaignId = 2;
       },
       campaignFloor(2), 8},
      {"workday campaign", Info::CBT_WORKDAY_CAMPAIGN,
       [] { Model()->m_currentCampaignId = kWorkdayCampaign; }, campaignFloor(kWorkdayCampaign), 41},
      {"weekend PVP", Info::CBT_PVP,
       [&] {
         PackageMessageGetPVPPlayers opponents;
         // The opponents have to be fetched first, since the index set next selects one of them.
         ASSERT_EQ(Send(opponents)->code, 0);
         Model()->m_currentPVPPlayerIndex = 1;
       },
       [](const CGPlayerInfo& p, bool) { return p.m_pvpEventInfo.m_pts * 100 + p.m_pvpEventInfo.m_combo; },
       42},
      {"daily rank", Info::CBT_DAILY_RANK_PVP,
       [&] {
         PackageMessageJoinCompete join;
         join.m_competeType = 0;
         ASSERT_EQ(Send(join)->code, 0);
         Model()->m_currentCompeteType = 0;
         Model()->m_currentPVPPlayerIndex = 0;
       },
       [](const CGPlayerInfo& p, bool) {
         auto it = p.m_competeInfo.m_competeInfo.find(0);
         return it == p.m_competeInfo.m_competeInfo.end() ? -1 : it->second.m_dailyRank;
       },
       79},
      {"boss", Info::CBT_BOSS_EVENT,
       [] {
         Model()->m_currentBossId = 1;
         const CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
         for (int i = 0; events && i < events->GetEventCount(); ++i) {
           // Without a match, or without an event manager, the current event stays as it was, and
           // the assertion below stops the case if that is null.
           if (events->GetEvent(i)->GetBossEventInfo().m_bossInfoId == 1)
             Model()->SetCurrentBossEventInfo(events->GetEvent(i));
         }
         ASSERT_NE(Model()->GetCurrentBossEventInfo(), nullptr);
       },
       [](const CGPlayerInfo& p, bool) {
         // The chance sits above the points: 3 chances and 250 points give 3000250.
         return p.m_bossEventInfo.m_chance * 1000000 + p.m_bossEventInfo.m_pts;
       },
       82},
  };
  // Wednesday 12:13: the workday campaign and the first boss are on.
  GameClock::setFixed(1700000000 + 6 * 3600);
  SetBattleDefaults(3, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model()->m_currentBattleType = c.type;
    // Both flags start false, so a true value after the battle was set by this case and not left
    // by the one before.
    Model()->m_refreshPVPPlayer = Model()->m_refreshBossPlayer = false;
    // A failed ASSERT inside the lambda returns from the lambda alone; this wrapper carries the
    // failure on and ends the test.
    ASSERT_NO_FATAL_FAILURE(c.prepare());
    const int requests = m_server->server().GameRequestCount();
    ASSERT_NO_FATAL_FAILURE(EnterBattle()) << shownBoxText();
    ASSERT_NO_FATAL_FAILURE(PlayToPopups());
    EXPECT_EQ(shownBox(), nullptr) << "the server's re-run agreed: " << shownBoxText();
    EXPECT_EQ(m_server->server().GameRequestCount(), requests + 2) << "one start and one end request";
    const bool won = Screen()->GetBattle()->m_isWin;
    // Compared before the popups are tapped away, because leaving resets the daily rank on the
    // client to -1, as checked further down.
    EditServerPlayer([&](DevPlayer& kept) {
      EXPECT_EQ(c.state(Model()->m_playerInfo, won), c.state(kept.m_info, won));
      EXPECT_EQ(Model()->m_playerInfo.m_baseInfo.m_gold, kept.m_info.m_baseInfo.m_gold);
    });
    ASSERT_NO_FATAL_FAILURE(TapThroughPopups());
    EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == c.next; }));
    EXPECT_EQ(Model()->m_refreshPVPPlayer, c.type == Info::CBT_PVP);
    EXPECT_EQ(Model()->m_refreshBossPlayer, c.type == Info::CBT_BOSS_EVENT);
    if (c.type == Info::CBT_DAILY_RANK_PVP) {
      const CGPlayerDailyRankInfo* rank = Model()->m_playerInfo.m_competeInfo.getCompeteInfo(0);
      ASSERT_NE(rank, nullptr);
      EXPECT_EQ(rank->m_dailyRank, -1) << "asked for again";
      EXPECT_TRUE(rank->m_pvpOpponents.empty());
    }
    // The layer number can be right while the switch is still going on; the next case enters a
    // battle only once the switch state is back to 0.
    ASSERT_TRUE(stepUntil([&] { return rootScene()->GetSwitchState() == 0; }));
  }
  // The boss case stored a pointer to a manager's entry in the player model, and it should not
  // stay there after the test.
  Model()->SetCurrentBossEventInfo(nullptr);
}

}  // namespace
