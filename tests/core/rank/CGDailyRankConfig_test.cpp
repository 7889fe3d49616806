/*
 * Loads a daily rank configuration from XML held in memory and checks which reward template is
 * chosen for a number of players. Load must come first, because CalcReward picks among the loaded
 * templates and leaves its choice in m_reward.
 */
#include "core/rank/CGDailyRankConfig.h"

#include <gtest/gtest.h>

#include "support/MemoryFiles.h"

namespace {

TEST(CGDailyRankConfig, TemplatesNeedBothBandEndsAndDefaultToTheWholeCentury) {
  testsupport::MemoryFiles files;
  files.Put(
      "DailyRank.xml",
      "<DailyRank name='Daily' pp='2'>"
      "<RankRewardTemplate onlinestart='1' onlineend='100'>"
      "<RankReward rankstart='1' rankend='1'><Gold value='10'/></RankReward></RankRewardTemplate>"
      "<RankRewardTemplate onlinestart='101'><RankReward rankstart='1' rankend='1'/></RankRewardTemplate>"
      "<RankRewardTemplate onlinestart='101' onlineend='500' starttime='2014-3-1-0-0-0'>"
      "<RankReward rankstart='1' rankend='5'><Gold value='20'/></RankReward></RankRewardTemplate>"
      "</DailyRank>");
  CGDailyRankConfig config;
  ASSERT_EQ(config.Load("DailyRank.xml"), 1);
  EXPECT_EQ(config.m_name, "Daily");
  EXPECT_EQ(config.m_pp, 2);
  // The XML gives no day hours, so these are the defaults.
  EXPECT_EQ(config.m_startDayHour, 8);
  EXPECT_EQ(config.m_endDayHour, 23);
  // The second template has no onlineend and is dropped, leaving two of three.
  ASSERT_EQ(config.m_templates.size(), 2u);
  EXPECT_EQ(config.m_templates[0].m_startTime.GetTime_Str(), "2000-01-01-00-00-00");
  EXPECT_EQ(config.m_templates[0].m_endTime.GetTime_Str(), "2099-01-01-00-00-00");
  EXPECT_EQ(config.m_templates[1].m_startTime.GetTime_Str(), "2014-03-01-00-00-00");

  struct Case {
    int players;
    int maxRank;
  };
  // Both ends of a band belong to it: 101 and 500 pick the second template. Outside every band, as
  // with 0 and 501, the first template serves as the fallback.
  for (Case c : {Case{50, 1}, Case{101, 5}, Case{500, 5}, Case{501, 1}, Case{0, 1}}) {
    ASSERT_TRUE(config.CalcReward(c.players));
    EXPECT_EQ(config.m_reward.GetMaxRewardRank(), c.maxRank) << c.players;
  }
}

TEST(CGDailyRankConfig, NoTemplatesNoReward) {
  testsupport::MemoryFiles files;
  files.Put("DailyRank.xml", "<DailyRank/>");
  files.Put("Wrong.xml", "<Daily/>");
  CGDailyRankConfig config;
  ASSERT_EQ(config.Load("DailyRank.xml"), 1);
  EXPECT_FALSE(config.CalcReward(10));
  // A different root element makes Load fail with 0.
  EXPECT_EQ(config.Load("Wrong.xml"), 0);
}

}  // namespace
