// The activity, notice board and event reward records read from bytes written out by hand, field by field in
// wire order: a time slot whose start and end were read the other way round opens at the wrong hours.

#include <gtest/gtest.h>

#include <string>

#include "core/activity/CGActivityInfo.h"
#include "core/activity/CGActivityPlayerInfo.h"
#include "core/activity/CGActivityTime.h"
#include "core/activity/CGBillboardData.h"
#include "core/activity/CGEventReward.h"
#include "core/activity/CGEventRewardInfo.h"
#include "core/activity/CGPlayerBillboardInfo.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using testsupport::FixedBytes;
using namespace testsupport::wiresample;

namespace {

// From hour 12 to hour 18; dated from kTime to kLaterTime.
const std::string kHourSlot = "0c000000 | 12000000 | " + kTime + " | " + kLaterTime;
// Notice "T" ("x") with the page "http://a" at kTime.
const std::string kBillboard = "0100 54 | 0100 78 | 0800 687474703a2f2f61 | " + kTime;
// Step 4 of the gold reward, parameters 11 to 14, "r", "w", flags set and clear, "e".
const std::string kEventStep =
    "04000000 | 0100 " + kGoldItem +
    " | 0b000000 0c000000 0d000000 0e000000 | 0100 72 | 0100 77 | 01 | 00 | 0100 65";

void ExpectHourSlot(const CGActivityTime& slot) {
  EXPECT_EQ(slot.m_start, 12);
  EXPECT_EQ(slot.m_end, 18);
  EXPECT_EQ(slot.m_startDate.GetTime_Str(), kTimeText);
  EXPECT_EQ(slot.m_endDate.GetTime_Str(), kLaterTimeText);
}

void ExpectBillboard(const CGBillboardData& notice) {
  EXPECT_EQ(notice.m_title, "T");
  EXPECT_EQ(notice.m_text, "x");
  EXPECT_EQ(notice.m_url, "http://a");
  EXPECT_EQ(notice.m_time.GetTime_Str(), kTimeText);
}

void ExpectEventStep(const CGEventRewardInfo& step) {
  EXPECT_EQ(step.m_id, 4);
  ASSERT_EQ(step.m_rewards.RewardCount(), 1);
  EXPECT_EQ(step.m_rewards.GetReward(0).m_value, 100);
  EXPECT_EQ(step.m_param1, 11);
  EXPECT_EQ(step.m_param2, 12);
  EXPECT_EQ(step.m_param3, 13);
  EXPECT_EQ(step.m_param4, 14);
  EXPECT_EQ(step.m_require, "r");
  EXPECT_EQ(step.m_reward, "w");
  EXPECT_TRUE(step.m_flag1);
  EXPECT_FALSE(step.m_flag2);
  EXPECT_EQ(step.m_extra, "e");
}

TEST(ActivityFixedBytes, ActivityNoticeAndEventRewardRecords) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CGActivityTime>("time slot", kHourSlot, ExpectHourSlot),
      // A repeating activity 31 ("a", "bb") open from 12 to 18 and on a dated slot, parameter 7, the gold
      // reward.
      FixedBytes<CGActivityInfo>("activity",
                                 "01000000 | 1f000000 | 0100 61 | 0200 6262 | 0200 " + kHourSlot +
                                     " | 64000000 ffffffff " + kTime + " " + kLaterTime +
                                     " | 07000000 | 0100 " + kGoldItem,
                                 [](const CGActivityInfo& activity) {
                                   EXPECT_EQ(activity.m_type, 1);
                                   EXPECT_EQ(activity.m_id, 31);
                                   EXPECT_EQ(activity.m_icon, "a");
                                   EXPECT_EQ(activity.m_bigicon, "bb");
                                   ASSERT_EQ(activity.m_times.size(), 2u);
                                   ExpectHourSlot(activity.m_times[0]);
                                   EXPECT_EQ(activity.m_times[1].m_start, 100);
                                   EXPECT_EQ(activity.m_times[1].m_end, -1);
                                   EXPECT_EQ(activity.m_param1, 7);
                                   ASSERT_EQ(activity.m_reward.RewardCount(), 1);
                                   EXPECT_EQ(activity.m_reward.GetReward(0).m_value1, 200);
                                 }),
      FixedBytes<CGActivityPlayerInfo>("activities taken",
                                       "0200 | 1f000000 " + kTime + " | 20000000 " + kLaterTime,
                                       [](const CGActivityPlayerInfo& taken) {
                                         ASSERT_EQ(taken.m_taken.size(), 2u);
                                         EXPECT_EQ(taken.m_taken[0].m_id, 31);
                                         EXPECT_EQ(taken.m_taken[0].m_time.GetTime_Str(), kTimeText);
                                         EXPECT_EQ(taken.m_taken[1].m_id, 32);
                                         EXPECT_EQ(taken.m_taken[1].m_time.GetTime_Str(), kLaterTimeText);
                                       }),
      FixedBytes<CGBillboardData>("notice board entry", kBillboard, ExpectBillboard),
      FixedBytes<CGPlayerBillboardInfo>("notice board", "0100 " + kBillboard,
                                        [](const CGPlayerBillboardInfo& board) {
                                          ASSERT_EQ(board.m_billboards.size(), 1u);
                                          ExpectBillboard(board.m_billboards[0]);
                                        }),
      FixedBytes<CGEventRewardInfo>("event reward step", kEventStep, ExpectEventStep),
      // Event reward of type 101 "Ev" from kTime to kLaterTime with one step (an int count).
      FixedBytes<CGEventReward>(
          "event reward",
          "65000000 | 0200 4576 | " + kTime + " | " + kLaterTime + " | 01000000 " + kEventStep,
          [](const CGEventReward& reward) {
            EXPECT_EQ(reward.m_type, 101);
            EXPECT_EQ(reward.m_title, "Ev");
            EXPECT_EQ(reward.m_start.GetTime_Str(), kTimeText);
            EXPECT_EQ(reward.m_end.GetTime_Str(), kLaterTimeText);
            ASSERT_EQ(reward.m_steps.size(), 1u);
            ExpectEventStep(reward.m_steps[0]);
          }),
  });
}

}  // namespace
