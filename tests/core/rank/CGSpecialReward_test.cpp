/*
 * Loads rank and points rewards from XML and checks their order, their defaults and the highest
 * rewarded rank. Loading sorts both lists, so tests index them by sorted position and not by
 * position in the XML.
 */
#include "core/rank/CGSpecialReward.h"

#include <gtest/gtest.h>

#include "support/XmlRecord.h"

namespace {

CGSpecialReward loaded(const char* xml) { return testsupport::LoadFromXml<CGSpecialReward>(xml); }

TEST(CGSpecialReward, ListsAreOrderedByStartAndPointsWithFileOrderOnTies) {
  CGSpecialReward reward = loaded(
      "<T><RankReward rankstart='11' rankend='20'><Gold value='1'/></RankReward>"
      "<RankReward rankstart='1' rankend='1'><Gold value='100'/></RankReward>"
      "<RankReward rankstart='2' rankend='10'><Gold value='10'/></RankReward>"
      "<PtsReward pts='500'><Money value='1'/></PtsReward><PtsReward pts='100'><Money value='2'/></PtsReward>"
      "<PtsReward pts='500'><Money value='3'/></PtsReward></T>");
  ASSERT_EQ(reward.m_rankRewards.size(), 3u);
  EXPECT_EQ(reward.m_rankRewards[0].m_rankEnd, 1);
  EXPECT_EQ(reward.m_rankRewards[1].m_rankEnd, 10);
  EXPECT_EQ(reward.m_rankRewards[2].m_rankEnd, 20);
  EXPECT_EQ(reward.m_rankRewards[0].m_rewards.GetReward(0).m_value, 100);
  ASSERT_EQ(reward.m_ptsRewards.size(), 3u);
  EXPECT_EQ(reward.m_ptsRewards[0].m_pts, 100);
  // Two rewards share 500 points. The sort must be stable, so the one with money 1, which comes
  // first in the XML, stays ahead of the one with money 3.
  EXPECT_EQ(reward.m_ptsRewards[1].m_rewards.GetReward(0).m_value, 1);
  EXPECT_EQ(reward.m_ptsRewards[2].m_rewards.GetReward(0).m_value, 3);
  EXPECT_EQ(reward.GetMaxRewardRank(), 20);
}

TEST(CGSpecialReward, EmptyAndNullElements) {
  EXPECT_EQ(CGSpecialReward().Load(nullptr), 0);
  CGSpecialReward reward = loaded("<T/>");
  EXPECT_EQ(reward.GetMaxRewardRank(), 0);
  // A rank reward without attributes is kept and covers rank 1 alone, whereas an empty list
  // reports 0 as its highest rank.
  CGSpecialReward defaults = loaded("<T><RankReward/></T>");
  ASSERT_EQ(defaults.m_rankRewards.size(), 1u);
  EXPECT_EQ(defaults.m_rankRewards[0].m_rankStart, 1);
  EXPECT_EQ(defaults.m_rankRewards[0].m_rankEnd, 1);
}

}  // namespace
