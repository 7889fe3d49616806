// The rank and event schedule records read from bytes written out by hand, field by field in wire order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rank/CGPtsReward.h"
#include "core/rank/CGRankReward.h"
#include "core/rank/CGSpecialLevelClientInfo.h"
#include "core/rank/CGSpecialReward.h"
#include "core/rank/CGTopList.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using testsupport::FixedBytes;
using namespace testsupport::wiresample;

namespace {

// Ranks 2 to 10 win the gold reward; 500 points win 10 money.
const std::string kRankReward = "02000000 | 0a000000 | 0100 " + kGoldItem;
// Numbers are little-endian: f4010000 is 0x1f4, or 500 points. A two-byte count of one reward
// follows, then its type 1 and its value 0a, which is 10.
const std::string kPtsReward = "f4010000 | 0100 01000000 0a000000";
// Each list has its own two-byte count in front, here 1 for both. This string is built from the
// two above, so it must stay below them in the file.
const std::string kSpecialReward = "0100 " + kRankReward + " | 0100 " + kPtsReward;

// Shared by the plain record and by the special level that embeds it. A failing ASSERT leaves just
// this function, so the caller's checks go on; within it, the size checks protect the indexing
// that follows.
void ExpectSpecialReward(const CGSpecialReward& reward) {
  ASSERT_EQ(reward.m_rankRewards.size(), 1u);
  EXPECT_EQ(reward.m_rankRewards[0].m_rankStart, 2);
  EXPECT_EQ(reward.m_rankRewards[0].m_rankEnd, 10);
  EXPECT_EQ(reward.m_rankRewards[0].m_rewards.GetReward(0).m_value1, 200);
  ASSERT_EQ(reward.m_ptsRewards.size(), 1u);
  EXPECT_EQ(reward.m_ptsRewards[0].m_pts, 500);
  EXPECT_EQ(reward.m_ptsRewards[0].m_rewards.GetReward(0).m_type, CGGeneralRewardInfo::E_MONEY);
}

// Each case pairs bytes with a check of the record read from them. Distinct values in neighbouring
// fields, such as ranks 2 and 10, make two swapped fields visible.
TEST(RankFixedBytes, RankRewardsSchedulesAndTopLists) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CGRankReward>("rank reward", kRankReward,
                               [](const CGRankReward& reward) {
                                 EXPECT_EQ(reward.m_rankStart, 2);
                                 EXPECT_EQ(reward.m_rankEnd, 10);
                                 ASSERT_EQ(reward.m_rewards.RewardCount(), 1);
                               }),
      FixedBytes<CGPtsReward>("points reward", kPtsReward,
                              [](const CGPtsReward& reward) {
                                EXPECT_EQ(reward.m_pts, 500);
                                ASSERT_EQ(reward.m_rewards.RewardCount(), 1);
                                EXPECT_EQ(reward.m_rewards.GetReward(0).m_value, 10);
                              }),
      FixedBytes<CGSpecialReward>("rank and points rewards", kSpecialReward, ExpectSpecialReward),
      // Special level 4 "N" ("t1", "t2", "d") from week hour 100 to 150, type 1, 5 AP, with the rewards
      // above.
      FixedBytes<CGSpecialLevelClientInfo>(
          "special level",
          "04000000 | 0100 4e | 0200 7431 | 0200 7432 | 0100 64 | 64000000 | 96000000 | 01000000 | "
          "05000000 | " +
              kSpecialReward,
          [](const CGSpecialLevelClientInfo& level) {
            EXPECT_EQ(level.m_id, 4);
            // A string is a two-byte length followed by its characters: 0100 4e is "N" and 0200
            // 7431 is "t1".
            EXPECT_EQ(level.m_name, "N");
            EXPECT_EQ(level.m_tip1, "t1");
            EXPECT_EQ(level.m_tip2, "t2");
            EXPECT_EQ(level.m_desc, "d");
            // The hours are four-byte numbers: 64000000 is 100 and 96000000 is 150.
            EXPECT_EQ(level.m_startTime, 100);
            EXPECT_EQ(level.m_endTime, 150);
            EXPECT_EQ(level.m_type, 1);
            EXPECT_EQ(level.m_ap, 5);
            ExpectSpecialReward(level.m_specialReward);
          }),
      // Two players, then their points without a second count.
      FixedBytes<CGTopList>("top list", "0200 | " + kSide + " | " + kOtherSide + " | 2c010000 c8000000",
                            [](const CGTopList& top) {
                              // The single count of 2 governs both lists, so the reader must take
                              // as many points as there were players: 2c010000 is 300 and c8000000
                              // is 200.
                              ASSERT_EQ(top.m_players.size(), 2u);
                              ExpectSide(top.m_players[0]);
                              ExpectOtherSide(top.m_players[1]);
                              EXPECT_EQ(top.m_pts, (std::vector<int>{300, 200}));
                            }),
  });
}

}  // namespace
