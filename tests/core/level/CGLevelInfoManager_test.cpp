/*
 * Loads one level document from memory and checks the tables built from it: stories, campaigns,
 * battle fields and workday events. The fixture loads it afresh for each test. Battle fields and
 * events refer to stories and campaigns by id, and these references are resolved against what was
 * really loaded. On top of the tables the tests ask questions about a player's progress and about
 * the clock, such as whether a campaign may be fought or is open. Campaign ids may also arrive in
 * a composite form, a number times 1000000 plus the plain id.
 */
#include "core/level/CGLevelInfoManager.h"

#include <gtest/gtest.h>

#include "core/record/CGPlayerLevelProcess.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/MemoryFiles.h"

namespace {

// The document is faulty on purpose. One story has no id, story 3 has a battle card without an id,
// and id 1 is used twice. The references 99, 77 and 55 lead nowhere, and one Time has no end.
// Event 5 has no time at all. Changing an element here shifts the counts and indexes that the
// tests expect.
const char kLevels[] = R"(<Levels battletrade="1" campaigntrade="0">
  <Story id="1" preid="-1" name="Gate" x="10" y="20">
    <Explore ap="2"><Reward><Gold value="100"/><Exp value="7"/></Reward></Explore>
    <Difficulty ap="3" HP="900" AI="2">
      <Battle><Card id="602" level="3"/><Card id="601"/></Battle>
      <Condition type="1" param1="5"/>
      <Reward><Card id="3" trade="1"/><Pool cardpooltype="1"/></Reward>
      <FirstReward><Card id="4" trade="1"/><Pool cardpooltype="2" trade="0"/></FirstReward>
    </Difficulty>
    <Difficulty/>
  </Story>
  <Story id="2" preid="1" name="Bridge"/>
  <Story name="no id"/>
  <Story id="3" preid="2" name="Keep"><Difficulty><Battle><Card level="2"/></Battle></Difficulty></Story>
  <Story id="4" preid="2" name="Tower"/>
  <Story id="1" name="Duplicate"/>
  <Campaign id="12" name="Spire" daycount="2">
    <Floor lv="5"><Card id="601"/><Reward><Gold value="100"/><Gold value="7"/><Exp value="1000"/><Card id="5" trade="1"/></Reward></Floor>
    <Floor/>
    <RewardShow><Pool cardpooltype="3"/></RewardShow>
  </Campaign>
  <Campaign id="13" name="Vault"/>
  <BattleField bfid="2" name="Plains" AI="4"><BattleId id="1"/><BattleId id="99"/><BattleId id="2"/><CampaignId id="12"/></BattleField>
  <BattleField bfid="1" name="Hills" AI="1"><BattleId id="4"/><CampaignId id="77"/></BattleField>
  <WorkdayEvent weid="3" name="Weekend"><Time starttime="120" endtime="144"/><Time starttime="100"/><CampaignId id="13"/><CampaignId id="55"/></WorkdayEvent>
  <WorkdayEvent weid="5" name="Never"><CampaignId id="13"/></WorkdayEvent>
</Levels>)";

class CGLevelInfoManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_files.Put("LevelInfo.xml", kLevels);
    // The result is kept and not asserted, because this document is expected to give 0.
    m_loaded = m_levels.Load("LevelInfo.xml");
  }
  testsupport::LogCapture m_log;
  testsupport::MemoryFiles m_files;
  CGLevelInfoManager m_levels;
  int m_loaded = -1;
};

TEST_F(CGLevelInfoManagerTest, BadElementsAreSkippedAndTheRestIsRead) {
  // Skipped elements make the result 0, although the remaining entries are usable. A document
  // without faults gives 1, as the reload test shows.
  EXPECT_EQ(m_loaded, 0);
  EXPECT_TRUE(m_log.contains("load LevelInfo.xml story failed!"));
  // Stories 1, 2 and 4 remain. The bad card takes the whole of story 3 with it, not just its
  // battle.
  EXPECT_EQ(m_levels.GetLevels().size(), 3u);  // no id and a card without id are dropped
  EXPECT_EQ(m_levels.GetLevelInfo(3), nullptr);
  ASSERT_NE(m_levels.GetLevelInfo(4), nullptr);
  EXPECT_EQ(m_levels.GetLevelInfo(1)->m_name, "Gate");  // the first entry of an id stays
  EXPECT_NE(m_levels.GetCampaignInfo(13), nullptr);
  EXPECT_EQ(m_levels.GetWorkdayEvents().size(), 2u);
}

TEST_F(CGLevelInfoManagerTest, StoryDefinitionIsRead) {
  const CGLevelInfo* gate = m_levels.GetLevelInfo(1);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->m_x, 10);
  // Attributes that are left out get defaults: no start time is -1, a card's star is 1, and an
  // empty Difficulty has 500 HP and no reward.
  EXPECT_EQ(gate->m_startTime, -1);
  ASSERT_EQ(gate->m_difficulties.size(), 2u);
  const CGLevelDifficulty& first = gate->m_difficulties[0];
  EXPECT_EQ(first.m_ap, 3);
  EXPECT_EQ(first.m_hp, 900);
  EXPECT_EQ(first.m_ai, 2);
  ASSERT_EQ(first.m_battle.m_cards.size(), 2u);
  EXPECT_EQ(first.m_battle.m_cards[0].m_level, 3);
  EXPECT_EQ(first.m_battle.m_cards[1].m_star, 1);
  ASSERT_EQ(first.m_conditions.size(), 1u);
  EXPECT_EQ(first.m_conditions[0].m_param1, 5);
  EXPECT_EQ(gate->m_difficulties[1].m_hp, 500);
  EXPECT_FALSE(gate->m_difficulties[1].m_reward.has_value());
  EXPECT_EQ(gate->GetDifficulty(2), nullptr);
}

TEST_F(CGLevelInfoManagerTest, RewardsAreAdjustedAtLoad) {
  const CGLevelDifficulty& first = m_levels.GetLevelInfo(1)->m_difficulties[0];
  ASSERT_TRUE(first.m_reward && first.m_firstReward);
  EXPECT_TRUE(first.m_reward->GetReward(0).m_card.m_tradeable);
  // This pool has no trade attribute and counts as tradeable, because battletrade is 1.
  EXPECT_TRUE(first.m_reward->GetReward(1).m_poolreward.m_tradeable);
  EXPECT_FALSE(first.m_firstReward->GetReward(0).m_card.m_tradeable);        // never tradeable
  EXPECT_FALSE(first.m_firstReward->GetReward(1).m_poolreward.m_tradeable);  // pools keep their flag

  struct Range {
    int low;
    int high;
  };
  const CGGeneralRewards& floor = *m_levels.GetCampaignInfo(12)->m_floors[0].m_reward;
  // A fixed amount becomes a range of about 5 percent to either side, cut to whole numbers: 7
  // gives 6.65 and 7.35, so 6 to 7. The upper ends pin the exact rounding, since 100 reaches 104
  // while 1000 reaches 1050.
  const Range expected[] = {{95, 104}, {6, 7}, {950, 1050}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(floor.GetReward(i).m_value, expected[i].low) << i;
    EXPECT_EQ(floor.GetReward(i).m_value1, expected[i].high) << i;
  }
  // The card itself says trade="1", but the campaigntrade of 0 at the root overrules it.
  EXPECT_FALSE(floor.GetReward(3).m_card.m_tradeable);  // campaigntrade 0
  EXPECT_FALSE(m_levels.GetCampaignInfo(12)->m_rewardShow->GetReward(0).m_poolreward.m_tradeable);
  const CGGeneralRewards& explore = m_levels.GetLevelInfo(1)->m_explore->m_rewards;
  EXPECT_EQ(explore.GetReward(0).m_value, 95);
  EXPECT_EQ(explore.GetReward(1).m_value1, 7);
}

TEST_F(CGLevelInfoManagerTest, BattleTradeZeroMakesLevelCardsUntradeable) {
  std::string xml = kLevels;
  // 15 is the length of battletrade="1" with its quotes, so exactly this attribute is exchanged.
  xml.replace(xml.find("battletrade=\"1\""), 15, "battletrade=\"0\"");
  m_files.Put("LevelInfo.xml", xml);
  m_levels.Load("LevelInfo.xml");
  const CGLevelDifficulty& first = m_levels.GetLevelInfo(1)->m_difficulties[0];
  EXPECT_FALSE(first.m_reward->GetReward(0).m_card.m_tradeable);
  EXPECT_FALSE(first.m_reward->GetReward(1).m_poolreward.m_tradeable);
}

TEST_F(CGLevelInfoManagerTest, BattleFieldsResolveLoadedLevelsAndCampaigns) {
  const CGBattleFieldInfo* plains = m_levels.GetBattleFieldInfo(2);
  ASSERT_NE(plains, nullptr);
  // The field lists 1, 99 and 2. The unknown 99 leaves no gap, so level 2 moves up to index 1.
  ASSERT_EQ(plains->m_levels.size(), 2u);
  EXPECT_EQ(plains->m_levels[1]->m_id, 2);
  ASSERT_NE(plains->m_campaign, nullptr);
  EXPECT_EQ(plains->m_campaign->m_name, "Spire");
  // Campaign 77 does not exist, which leaves a null pointer that users of a battle field must
  // expect.
  EXPECT_EQ(m_levels.GetBattleFieldInfo(1)->m_campaign, nullptr);

  EXPECT_EQ(m_levels.GetLevelBattleFieldId(2), 2);
  EXPECT_EQ(m_levels.GetLevelBattleFieldId(4), 1);
  EXPECT_EQ(m_levels.GetLevelBattleFieldId(99), -1);
  // The turn is the AI value of the battle field that holds the level, 4 for field 2. A level in
  // no field gives 0.
  EXPECT_EQ(m_levels.GetLevelBattleFieldStrategyStartTurn(1), 4);
  EXPECT_EQ(m_levels.GetLevelBattleFieldStrategyStartTurn(99), 0);
  EXPECT_EQ(m_levels.GetCampaignBattleFieldId(12), 2);
  EXPECT_EQ(m_levels.GetCampaignBattleFieldId(3 * 1000000 + 12), -1);  // exact id only
  std::vector<int> preids;
  // Unlike the field lookup before it, this one reduces the composite id to 12. The ids returned
  // are the levels of the campaign's battle field.
  EXPECT_TRUE(m_levels.GetCampaignPreids(3 * 1000000 + 12, preids));
  EXPECT_EQ(preids, (std::vector<int>{1, 2}));
  EXPECT_FALSE(m_levels.GetCampaignPreids(13, preids));
}

TEST_F(CGLevelInfoManagerTest, CompositeCampaignIds) {
  const int composite = 3 * 1000000 + 12;
  ASSERT_NE(m_levels.GetCampaignInfo(composite), nullptr);
  EXPECT_EQ(m_levels.GetCampaignInfo(composite)->m_id, 12);
  EXPECT_EQ(CGLevelInfoManager::GetCampaignStartWeekday(composite), 3);
  // The number in front is exchanged and the campaign kept: 2000013 with event 3 becomes 3000013.
  EXPECT_EQ(CGLevelInfoManager::GetWorkdayEventId(m_levels.GetWorkdayEventInfo(3), 2000013), 3000013);
}

TEST_F(CGLevelInfoManagerTest, CampaignNeedsEveryLevelOfItsFieldCleared) {
  // Campaign 12 belongs to battle field 2, whose levels are 1 and 2. The progress is built up step
  // by step, and the answer turns true when both have a cleared difficulty.
  CGPlayerLevelProcess progress;
  EXPECT_FALSE(m_levels.CanCampaignBattle(12, progress));
  progress.m_levels[1].m_levelId = 1;
  progress.m_levels[1].m_difficultyClear[0] = 1;
  EXPECT_FALSE(m_levels.CanCampaignBattle(12, progress));  // level 2 has no entry
  progress.m_levels[2].m_levelId = 2;
  EXPECT_FALSE(m_levels.CanCampaignBattle(12, progress));  // entry, not cleared
  progress.m_levels[2].m_difficultyClear[0] = 1;
  EXPECT_TRUE(m_levels.CanCampaignBattle(12, progress));
  EXPECT_TRUE(m_levels.CanCampaignBattle(13, CGPlayerLevelProcess()));  // no field
}

TEST_F(CGLevelInfoManagerTest, WorkdayCampaignsOpenInTheirWindows) {
  ASSERT_EQ(m_levels.GetWorkdayEventInfo(3)->m_times.GetWindows().size(),
            1u);                                                       // a Time without end is skipped
  ASSERT_EQ(m_levels.GetWorkdayEventInfo(3)->m_campaigns.size(), 1u);  // campaign 55 does not exist
  EXPECT_TRUE(m_levels.IsWorkdayEvent(13));
  EXPECT_TRUE(m_levels.IsWorkdayEvent(5000013));
  EXPECT_FALSE(m_levels.IsWorkdayEvent(12));
  struct Case {
    const char* now;
    bool open;
  };
  // 2014-03-08 is a Saturday: 10:00 is week hour 130.
  for (Case c :
       {Case{"2014-3-8-10-0-0", true}, Case{"2014-3-7-23-59-59", false}, Case{"2014-3-8-0-0-0", true},
        Case{"2014-3-9-0-0-0", false}, Case{"2014-3-10-12-0-0", false}}) {
    testsupport::FixedGameClock clock(c.now);
    EXPECT_EQ(m_levels.IsCampaignOpen(13), c.open) << c.now;
    EXPECT_EQ(m_levels.IsCampaignOpen(3000013), c.open) << c.now;
    const CGWorkdayEventInfo* event = m_levels.GetCurrentWorkdayEventInfo(13);
    EXPECT_EQ(event != nullptr, c.open) << c.now;
    if (event) {
      EXPECT_EQ(event->m_weid, 3);  // event 5 has no window: never open
    }
    // Without a campaign id the question is whether any event is on at all.
    EXPECT_EQ(m_levels.GetCurrentWorkdayEventInfo() != nullptr, c.open);
    EXPECT_TRUE(m_levels.IsCampaignOpen(12));  // reached through a battle field
  }
}

TEST_F(CGLevelInfoManagerTest, ServerClockDecidesTheWeekHour) {
  // Friday 23:00 is week hour 119. The offset of one hour moves it to 120, the first hour of the
  // window.
  testsupport::FixedGameClock clock("2014-3-7-23-0-0");
  EXPECT_FALSE(m_levels.IsCampaignOpen(13));
  CGDateTime::SetServerTimeOffset(3600);
  EXPECT_TRUE(m_levels.IsCampaignOpen(13));
}

TEST_F(CGLevelInfoManagerTest, ReloadReplacesEverything) {
  m_files.Put("LevelInfo.xml", "<Levels><Story id='9'/></Levels>");
  EXPECT_EQ(m_levels.Load("LevelInfo.xml"), 1);
  EXPECT_EQ(m_levels.GetLevelInfo(1), nullptr);
  EXPECT_NE(m_levels.GetLevelInfo(9), nullptr);
  EXPECT_TRUE(m_levels.GetBattleFields().empty());
  // A file that cannot be found gives 0 and leaves the tables empty; the levels of the earlier
  // load do not stay as a fallback.
  EXPECT_EQ(m_levels.Load("Missing.xml"), 0);
  EXPECT_TRUE(m_levels.GetLevels().empty());
}

}  // namespace
