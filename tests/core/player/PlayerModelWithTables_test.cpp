/*
 * Tests the player model where its answers depend on loaded tables: point regeneration with VIP
 * limits, the opening of story fields and campaigns, and the choice of boss rewards. Fixtures
 * write a small XML table to a scratch folder, load it into the shared manager and then query a
 * fresh model. Regeneration and boss rewards follow the server time, so it is set on the model
 * before they are asked. Chosen events are kept by id or index and must still resolve, or vanish,
 * when a table is reloaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/GameClock.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGVipManager.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

// The player model's rules that read the data tables, over small tables written by each test.
namespace {

using testsupport::dateAt;

std::string writeTable(const std::string& name, const std::string& content) {
  const std::string path = testsupport::scratchDir("tables") + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned. Writing the same name again replaces the earlier content, which the reload
  // tests use.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

void setLevelCleared(CGPlayerLevelProcess& progress, int levelId, int difficulty) {
  // Indexing creates the entry when the level has no progress yet, so a second difficulty can be
  // added to the same level later.
  CGPlayerLevelProcess::SLevelProcess& entry = progress.m_levels[levelId];
  entry.m_levelId = levelId;
  entry.m_difficultyClear[difficulty] = 1;
}

class Regeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CGVipManager::Create()->Load(writeTable("VipReward.xml", R"(<Vip>
        <VipReward level="0" apmax="10" ppmax="4"/>
        <VipReward level="1" apmax="40000" ppmax="6"/>
      </Vip>)")),
              1);
    // The server runs three hours ahead of the device: regeneration must follow the server's clock.
    m_model.SetServerTime(dateAt("2014-3-7-15-0-0"));
  }

  // The time `seconds` before the server's now, as the base record holds it.
  CGDateTime serverSecondsAgo(long long seconds) const {
    CGDateTime t;
    t.SetTime_t(static_cast<long>(m_model.GetServerTime_t() - seconds));
    return t;
  }

  // Declared before the model so that the clock is already fixed while the model is constructed.
  testsupport::FixedGameClock m_clock{"2014-3-7-12-0-0"};
  CGPlayerClientInfoManager m_model;
};

TEST_F(Regeneration, APFollowsTheServerClockAndTheVipLimit) {
  CGPlayerBaseInfo& base = m_model.m_playerInfo.m_baseInfo;
  base.m_AP = 3;
  base.m_APTime = serverSecondsAgo(1000);
  // A point takes 480 seconds: 1000 seconds give two, and the remaining 40 carry over in the
  // stored time. On the device's clock that stored time would lie almost three hours ahead and
  // nothing would be added.
  m_model.UpdateAP();
  EXPECT_EQ(base.m_AP, 5);
  EXPECT_TRUE(base.m_APTime.isEquel(serverSecondsAgo(40))) << base.m_APTime.GetTime_Str();

  base.m_APTime = serverSecondsAgo(5000);
  // Ten points are due, but 5 + 10 is capped at the VIP limit of 10. The time then becomes now, so
  // no waiting time is saved up while the value is full.
  m_model.UpdateAP();
  EXPECT_EQ(base.m_AP, 10);
  EXPECT_TRUE(base.m_APTime.isEquel(m_model.GetServerTime()));

  base.m_AP = 12;  // above the limit after a lower VIP level
  base.m_APTime = serverSecondsAgo(100000);
  m_model.UpdateAP();
  EXPECT_EQ(base.m_AP, 12);
}

TEST_F(Regeneration, ALimitBeyondWhatAPHoldsStopsAtItsLargestValue) {
  CGPlayerBaseInfo& base = m_model.m_playerInfo.m_baseInfo;
  base.m_vip = 1;
  base.m_AP = 32000;
  base.m_APTime = serverSecondsAgo(480LL * 5000);
  // VIP level 1 allows 40000, and 32000 + 5000 = 37000 lies below that. The field holds no more
  // than 32767, so the sum must stop there instead of wrapping to a negative number.
  m_model.UpdateAP();
  EXPECT_EQ(base.m_AP, 32767);
}

TEST_F(Regeneration, PPTakesAnHourAPointUpToItsOwnLimit) {
  CGPlayerBaseInfo& base = m_model.m_playerInfo.m_baseInfo;
  base.m_vip = 1;
  base.m_PP = 2;
  base.m_PPTime = serverSecondsAgo(3 * 3600 + 10);
  // Three whole hours turn 2 into 5, below level 1's limit of 6, and the odd 10 seconds stay in
  // the stored time.
  m_model.UpdatePP();
  EXPECT_EQ(base.m_PP, 5);
  EXPECT_TRUE(base.m_PPTime.isEquel(serverSecondsAgo(10)));

  base.m_vip = 7;  // no such level: the lowest level's limit
  base.m_PPTime = serverSecondsAgo(3600);
  // With level 1's limit an hour would have made 6. The unknown level 7 uses level 0's limit of 4,
  // and a value above the limit is kept, not cut down.
  m_model.UpdatePP();
  EXPECT_EQ(base.m_PP, 5) << "already above the limit of 4";
}

// The levels form a chain in which level 1 is free and the others need the one before. Field 1 has
// two levels and campaign 50, field 2 has a level but no campaign, and field 3 needs level 3
// cleared.
const char kLevels[] = R"(<Levels>
    <Story id="1" preid="-1"/>
    <Story id="2" preid="1"/>
    <Story id="3" preid="2"/>
    <Story id="4" preid="3"/>
    <Campaign id="50"/>
    <Campaign id="60"/>
    <BattleField bfid="1"><BattleId id="1"/><BattleId id="2"/><CampaignId id="50"/></BattleField>
    <BattleField bfid="2"><BattleId id="3"/></BattleField>
    <BattleField bfid="3"><BattleId id="4"/><CampaignId id="60"/></BattleField>
    <WorkdayEvent weid="7" name="first"><Time starttime="0" endtime="24"/><CampaignId id="60"/></WorkdayEvent>
  </Levels>)";

class StoryMap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CGLevelInfoManager::Create()->Load(writeTable("LevelInfo.xml", kLevels)), 1);
  }
  // The level manager is shared by the process, so its table would otherwise remain for later
  // tests.
  void TearDown() override { CGLevelInfoManager::GetInstance()->Clear(); }

  const CGBattleFieldInfo* field(int id) const {
    return CGLevelInfoManager::GetInstance()->GetBattleFieldInfo(id);
  }
  std::set<int> enabledFields() const {
    std::set<int> ids;
    m_model.GetEnabledBattleField(ids);
    return ids;
  }
  std::set<int> enabledCampaigns() const {
    std::set<int> ids;
    m_model.GetEnabledCampaign(ids);
    return ids;
  }

  CGPlayerClientInfoManager m_model;
  // Refers into m_model and so must be declared after it; changes made here are seen by the
  // model's queries at once.
  CGPlayerLevelProcess& m_progress = m_model.m_playerInfo.m_levelProcess;
};

TEST_F(StoryMap, FieldsOpenWithAFreeOrClearedPrerequisiteAndCampaignsWithTheWholeField) {
  // Field 1 opens through level 1 alone, although its level 2 still waits for level 1. One level
  // that can be played is enough.
  EXPECT_EQ(enabledFields(), (std::set<int>{1})) << "level 1 needs nothing";
  EXPECT_FALSE(m_model.CheckBattleFieldEnable(field(2))) << "level 3 needs level 2";
  EXPECT_TRUE(enabledCampaigns().empty());

  setLevelCleared(m_progress, 2, 1);  // a harder difficulty alone does not clear a level
  EXPECT_FALSE(m_model.CheckBattleFieldEnable(field(2)));

  setLevelCleared(m_progress, 2, 0);
  // Only difficulty 0 counts as a clear. Clearing level 2 satisfies level 3 and so opens field 2,
  // while field 3 still waits for level 3.
  EXPECT_EQ(enabledFields(), (std::set<int>{1, 2}));
  EXPECT_FALSE(m_model.CheckCampaignEnable(field(1))) << "level 1 of the field is not cleared";

  setLevelCleared(m_progress, 1, 0);
  // A campaign asks for more than its field does: both levels 1 and 2 have to be cleared before
  // campaign 50 opens.
  EXPECT_TRUE(m_model.CheckCampaignEnable(field(1)));
  EXPECT_FALSE(m_model.CheckCampaignEnable(field(2))) << "a field without campaign";
  EXPECT_EQ(enabledCampaigns(), (std::set<int>{50}));

  EXPECT_FALSE(m_model.CheckBattleFieldEnable(nullptr));
  EXPECT_FALSE(m_model.CheckCampaignEnable(nullptr));
}

TEST_F(StoryMap, SetsAreAddedTo) {
  std::set<int> ids = {99};
  m_model.GetEnabledBattleField(ids);
  EXPECT_EQ(ids, (std::set<int>{1, 99}));
}

TEST_F(StoryMap, TheChosenWorkdayEventIsLookedUpAgainAfterAReload) {
  CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
  m_model.SetCurrentWorkdayEventInfo(levels->GetWorkdayEventInfo(7));
  ASSERT_EQ(m_model.m_currentWorkdayEventId, 7);

  // Loading again replaces the table's entries, so the model keeps the id 7 and looks the event up
  // on each request. Code outside should not hold the returned pointer across a load either.
  ASSERT_EQ(levels->Load(writeTable("LevelInfo.xml", kLevels)), 1);
  ASSERT_NE(m_model.GetCurrentWorkdayEventInfo(), nullptr);
  EXPECT_EQ(m_model.GetCurrentWorkdayEventInfo(), levels->GetWorkdayEventInfo(7));
  EXPECT_EQ(m_model.GetCurrentWorkdayEventInfo()->m_name, "first");

  ASSERT_EQ(levels->Load(writeTable("LevelInfo.xml", "<Levels/>")), 1);
  // The id alone is no proof that an event exists, so callers must be ready for null after a table
  // change.
  EXPECT_EQ(m_model.GetCurrentWorkdayEventInfo(), nullptr) << "gone from the new table";
  m_model.SetCurrentWorkdayEventInfo(nullptr);
  EXPECT_EQ(m_model.m_currentWorkdayEventId, -1);
}

// Templates in file order: a for 1..100 at any date, b for 101..500 in March 2014, c for 101..500 at any
// date.
const char kBossEvents[] = R"(<SpecialBossLevelInfo><SpecialLevels>
    <SpecialLevel slid="3" name="none"/>
    <SpecialLevel slid="4" name="dragon">
      <SpecialReward>
        <RankRewardTemplate onlinestart="1" onlineend="100"><RankReward rankstart="1" rankend="1"/></RankRewardTemplate>
        <RankRewardTemplate onlinestart="101" onlineend="500" starttime="2014-03-01-00-00-00"
            endtime="2014-04-01-00-00-00"><RankReward rankstart="1" rankend="2"/></RankRewardTemplate>
        <RankRewardTemplate onlinestart="101" onlineend="500"><RankReward rankstart="1" rankend="3"/></RankRewardTemplate>
      </SpecialReward>
      <WeekSpecialReward>
        <RankRewardTemplate onlinestart="0" onlineend="9"><RankReward rankstart="1" rankend="4"/></RankRewardTemplate>
        <RankRewardTemplate onlinestart="10" onlineend="99"><RankReward rankstart="1" rankend="5"/></RankRewardTemplate>
      </WeekSpecialReward>
    </SpecialLevel>
  </SpecialLevels></SpecialBossLevelInfo>)";

class BossReward : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CGBossEventInfoManager::Create()->Load(writeTable("SpecialBossLevelInfo.xml", kBossEvents)), 1);
    m_model.SetServerTime(dateAt("2014-3-7-12-0-0"));
  }
  void TearDown() override { CGBossEventInfoManager::GetInstance()->Clear(); }

  // The rank band end of the chosen reward names the template; 0 for none.
  int chosenBossTemplate() const { return rankEnd(m_model.GetCurrentBossReward()); }
  int chosenWeekTemplate() const { return rankEnd(m_model.GetCurrentWeekBossReward()); }
  // Every template in the table ends its ranks at a different number from 1 to 5, so this value
  // tells which one was chosen. A missing reward and one without ranks both give 0.
  static int rankEnd(const CGSpecialReward* reward) {
    return reward && !reward->m_rankRewards.empty() ? reward->m_rankRewards.front().m_rankEnd : 0;
  }

  testsupport::FixedGameClock m_clock{"2014-3-7-12-0-0"};
  CGPlayerClientInfoManager m_model;
  // Part of m_model, so the player counts set through it are what the reward choice reads.
  CGPlayerBossEventInfo& m_boss = m_model.m_playerInfo.m_bossEventInfo;
};

TEST_F(BossReward, TheFirstTemplateOfTheCountAndDateElseTheFirst) {
  EXPECT_EQ(m_model.GetCurrentBossReward(), nullptr) << "no event chosen";
  m_model.SetCurrentBossEventInfo(CGBossEventInfoManager::GetInstance()->GetEventByConfigId(4));
  ASSERT_NE(m_model.GetCurrentBossEventInfo(), nullptr);

  const struct {
    int players;
    const char* now;
    int expected;
  } cases[] = {
      {50, "2014-3-7-12-0-0", 1},     {100, "2014-3-7-12-0-0", 1}, {101, "2014-3-7-12-0-0", 2},
      {200, "2014-3-31-23-59-59", 2}, {200, "2014-4-1-0-0-0", 3},  {900, "2014-3-7-12-0-0", 1},
      {0, "2014-3-7-12-0-0", 1},
  };
  for (const auto& c : cases) {
    m_boss.m_currentPlayerCount = c.players;
    // The date window is checked against the server time. With 200 players the last second of
    // March still picks the dated template 2, and midnight on April 1 picks 3, so the end is
    // exclusive. For 101 players in March both 2 and 3 fit and the earlier one wins. Counts of 0
    // and 900 fit none and fall back to the first.
    m_model.SetServerTime(dateAt(c.now));
    EXPECT_EQ(chosenBossTemplate(), c.expected) << c.players << " players at " << c.now;
  }

  m_boss.m_currentWeekPlayerCount = 42;
  EXPECT_EQ(chosenWeekTemplate(), 5) << "the week's templates and count";
  m_boss.m_currentWeekPlayerCount = 1000;
  // 1000 players lie beyond both weekly ranges, so the first weekly template is used, not the
  // first of the other list.
  EXPECT_EQ(chosenWeekTemplate(), 4);
}

TEST_F(BossReward, AnEventWithoutTemplatesHasNoReward) {
  m_model.SetCurrentBossEventInfo(CGBossEventInfoManager::GetInstance()->GetEventByConfigId(3));
  ASSERT_NE(m_model.GetCurrentBossEventInfo(), nullptr);
  // The fall-back to the first template needs a list that has one; callers must expect null even
  // when an event is chosen.
  EXPECT_EQ(m_model.GetCurrentBossReward(), nullptr);
  EXPECT_EQ(m_model.GetCurrentWeekBossReward(), nullptr);
}

TEST_F(BossReward, TheChosenEventSurvivesAReloadAndVanishesWithItsTable) {
  CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
  m_model.SetCurrentBossEventInfo(events->GetEventByConfigId(4));
  ASSERT_EQ(events->Load(writeTable("SpecialBossLevelInfo.xml", kBossEvents)), 1);
  ASSERT_NE(m_model.GetCurrentBossEventInfo(), nullptr);
  EXPECT_EQ(m_model.GetCurrentBossEventInfo()->m_name, "dragon");
  // Clearing the table makes the stored choice resolve to null, and the reward query passes that
  // on instead of failing.
  events->Clear();
  EXPECT_EQ(m_model.GetCurrentBossEventInfo(), nullptr);
  EXPECT_EQ(m_model.GetCurrentBossReward(), nullptr);

  CGBossEventInfo stranger;
  testsupport::LogCapture log;
  // The choice is stored as a position in the table. An object that is not one of its entries has
  // none, so the earlier choice is replaced by -1.
  m_model.SetCurrentBossEventInfo(&stranger);
  EXPECT_EQ(m_model.m_currentBossEventIndex, -1) << "an event that is not in the table";
}

}  // namespace
