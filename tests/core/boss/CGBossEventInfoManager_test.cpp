/*
 * Loads a boss event file held in memory and reads the events back by position and by configured
 * id. Load answers 1 on success and 0 on failure. Besides order and lookup, the tests pin down
 * that template rewards become untradeable and what a failed load does to events loaded earlier.
 */
#include "core/boss/CGBossEventInfoManager.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/MemoryFiles.h"

namespace {

// The cards carry trade='1' on purpose: a false m_tradeable after loading then shows that the
// attribute was overridden, not merely left out.
const char kEvents[] =
    "<SpecialBossLevelInfo><SpecialLevels><SpecialLevel slid='1' name='First'>"
    "<SpecialReward><RankRewardTemplate onlinestart='0' onlineend='9'>"
    "<RankReward rankstart='1' rankend='1'><Card id='3' trade='1'/><Pool cardpooltype='1'/></RankReward>"
    "<PtsReward pts='10'><Card id='4' trade='1'/></PtsReward></RankRewardTemplate></SpecialReward>"
    "<WeekSpecialReward><RankRewardTemplate onlinestart='0' onlineend='9'>"
    "<PtsReward pts='10'><Pool cardpooltype='2'/></PtsReward></RankRewardTemplate></WeekSpecialReward>"
    "</SpecialLevel><SpecialLevel slid='2' name='Second'/></SpecialLevels></SpecialBossLevelInfo>";

TEST(CGBossEventInfoManager, EventsInFileOrderWithUntradeableTemplateCards) {
  testsupport::MemoryFiles files;
  files.Put("Boss.xml", kEvents);
  CGBossEventInfoManager events;
  ASSERT_EQ(events.Load("Boss.xml"), 1);
  ASSERT_EQ(events.GetEventCount(), 2);
  EXPECT_EQ(events.GetEvent(1)->m_name, "Second");
  EXPECT_EQ(events.GetEvent(2), nullptr);
  // Ids come from slid and positions start at 0, so id 2 is event 1.
  EXPECT_EQ(events.GetEventByConfigId(2), events.GetEvent(1));
  EXPECT_EQ(events.GetEventByConfigId(3), nullptr);
  const CGSpecialReward& reward = events.GetEvent(0)->m_rankRewardTemplates[0].m_reward;
  EXPECT_FALSE(reward.m_rankRewards[0].m_rewards.GetReward(0).m_card.m_tradeable);
  EXPECT_FALSE(reward.m_rankRewards[0].m_rewards.GetReward(1).m_poolreward.m_tradeable);
  EXPECT_FALSE(reward.m_ptsRewards[0].m_rewards.GetReward(0).m_card.m_tradeable);
  const CGSpecialReward& week = events.GetEvent(0)->m_weekRankRewardTemplates[0].m_reward;
  EXPECT_FALSE(week.m_ptsRewards[0].m_rewards.GetReward(0).m_poolreward.m_tradeable);
}

TEST(CGBossEventInfoManager, UnreadableFileKeepsTheEventsAndAMissingListClearsThem) {
  testsupport::MemoryFiles files;
  files.Put("Boss.xml", kEvents);
  files.Put("NoLevels.xml", "<SpecialBossLevelInfo/>");
  CGBossEventInfoManager events;
  ASSERT_EQ(events.Load("Boss.xml"), 1);
  // Capturing starts after the good load, so the messages belong to the two failures. A file that
  // can't be read leaves both events in place, while one that parses but has no SpecialLevels
  // empties the list before answering 0.
  testsupport::LogCapture log;
  EXPECT_EQ(events.Load("Missing.xml"), 0);
  EXPECT_TRUE(log.contains("Load xml Missing.xml failed "));
  EXPECT_EQ(events.GetEventCount(), 2);
  EXPECT_EQ(events.Load("NoLevels.xml"), 0);
  EXPECT_TRUE(log.contains("load NoLevels.xml failed!"));
  EXPECT_EQ(events.GetEventCount(), 0);
}

}  // namespace
