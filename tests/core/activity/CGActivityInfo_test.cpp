/*
 * Pins down, in seconds, what activity schedules answer. IsIn judges one daily window of hours,
 * while CanGet weighs the last collection and the current time against a list of slots, and its
 * result reads differently for types 1 and 0. Both receive the time as an argument, so only the
 * GetInitTime test freezes the clock. The last test covers the record of taken times.
 */
#include "core/activity/CGActivityInfo.h"

#include <gtest/gtest.h>

#include "common/CGDateTime.h"
#include "core/activity/CGActivityPlayerInfo.h"
#include "support/FixedGameClock.h"

namespace {

using testsupport::dateAt;

CGActivityTime hours(int start, int end) {
  CGActivityTime slot;
  slot.m_start = start;
  slot.m_end = end;
  return slot;
}

// m_end keeps its default and 100 is beyond the hours of a day; the tests with these slots expect
// answers that follow the two dates.
CGActivityTime dated(const char* start, const char* end) {
  CGActivityTime slot;
  slot.m_start = 100;
  slot.m_startDate = dateAt(start);
  slot.m_endDate = dateAt(end);
  return slot;
}

CGActivityInfo activity(int type, std::vector<CGActivityTime> times) {
  CGActivityInfo info;
  info.m_type = type;
  info.m_times = std::move(times);
  return info;
}

class ActivityClock : public ::testing::Test {
 protected:
  testsupport::FixedGameClock m_clock{"2014-3-7-12-0-0"};
};

TEST(CGActivityInfoIsIn, DailyWindowsWithAndWithoutTheMidnightWrap) {
  struct Case {
    const char* now;
    int a, b, expected;
  };
  // A window whose end is not after its start runs past midnight: 22 to 2 at 23:30 leaves 2.5
  // hours, 9000. The end hour is outside, so 8 to 12 at noon gives -1, and 5 to 5 is a full day.
  const Case cases[] = {
      {"2014-3-7-23-30-0", 22, 2, 9000}, {"2014-3-7-3-0-0", 22, 2, -1},  {"2014-3-7-1-0-0", 22, 2, 3600},
      {"2014-3-7-10-15-0", 8, 12, 6300}, {"2014-3-7-12-0-0", 8, 12, -1}, {"2014-3-7-7-59-59", 8, 12, -1},
      {"2014-3-7-5-0-0", 5, 5, 86400},   {"2014-3-7-4-0-0", 5, 5, 3600}, {"2014-3-7-21-0-0", 20, 24, 10800},
  };
  for (const Case& c : cases) EXPECT_EQ(CGActivityInfo::IsIn(dateAt(c.now), c.a, c.b), c.expected) << c.now;
}

TEST(CGActivityInfoCanGet, RepeatingActivityOncePerPeriod) {
  CGActivityInfo noonAndEvening = activity(1, {hours(12, 0), hours(18, 0)});
  struct Case {
    const char* taken;
    const char* now;
    int expected;
  };
  // A period runs from one slot start to the next, here 12:00 to 18:00 and 18:00 to noon. A take
  // in the current period answers with the seconds to the next one, an older take with 0.
  const Case cases[] = {
      {"2014-3-7-12-30-0", "2014-3-7-15-0-0", 10800},  // until 18:00
      {"2014-3-7-12-30-0", "2014-3-7-18-5-0", 0},      // a new period began at 18:00
      {"2014-3-6-19-0-0", "2014-3-7-11-0-0", 3600},    // taken in the evening period, which lasts to noon
      {"2014-3-6-17-0-0", "2014-3-7-11-0-0", 0},
      {"2014-3-7-18-30-0", "2014-3-7-20-0-0", 57600},  // until noon tomorrow
  };
  for (const Case& c : cases)
    EXPECT_EQ(noonAndEvening.CanGet(dateAt(c.taken), dateAt(c.now)), c.expected) << c.now;

  EXPECT_EQ(noonAndEvening.CanGet(CGDateTime(), dateAt("2014-3-7-15-0-0")), 0) << "never taken";
  EXPECT_EQ(activity(1, {}).CanGet(dateAt("2014-3-7-1-0-0"), dateAt("2014-3-7-15-0-0")), -1);
  // A dated slot is a single period, so a take inside it gives -1: no later one follows.
  CGActivityInfo once = activity(1, {dated("2014-3-8-0-0-0", "2014-3-9-0-0-0")});
  EXPECT_EQ(once.CanGet(dateAt("2014-3-1-0-0-0"), dateAt("2014-3-7-23-0-0")), 3600);
  EXPECT_EQ(once.CanGet(dateAt("2014-3-1-0-0-0"), dateAt("2014-3-8-1-0-0")), 0);
  EXPECT_EQ(once.CanGet(dateAt("2014-3-8-1-0-0"), dateAt("2014-3-8-2-0-0")), -1);
}

// For type 0 a positive answer is the time left in the open window and a negative one the time
// until the next opening: from 23:00 to 20:00 is 21 hours, so -75600.
TEST(CGActivityInfoCanGet, WindowedActivityOpenForOrOpeningIn) {
  CGActivityInfo evening = activity(0, {hours(20, 22)});
  EXPECT_EQ(evening.CanGet(CGDateTime(), dateAt("2014-3-7-21-0-0")), 3600);
  EXPECT_EQ(evening.CanGet(CGDateTime(), dateAt("2014-3-7-19-0-0")), -3600);
  EXPECT_EQ(evening.CanGet(CGDateTime(), dateAt("2014-3-7-23-0-0")), -75600);

  // Between the second window's end and the first one's start: only that gap answers.
  CGActivityInfo twice = activity(0, {hours(8, 10), hours(20, 22)});
  EXPECT_EQ(twice.CanGet(CGDateTime(), dateAt("2014-3-7-23-0-0")), -32400);
  EXPECT_EQ(twice.CanGet(CGDateTime(), dateAt("2014-3-7-15-0-0")), -18000);
  EXPECT_EQ(twice.CanGet(CGDateTime(), dateAt("2014-3-7-9-30-0")), 1800);

  CGActivityInfo week = activity(0, {dated("2014-3-10-0-0-0", "2014-3-12-0-0-0")});
  EXPECT_EQ(week.CanGet(CGDateTime(), dateAt("2014-3-11-0-0-0")), 86400);
  EXPECT_EQ(week.CanGet(CGDateTime(), dateAt("2014-3-9-0-0-0")), -86400);
  EXPECT_EQ(week.CanGet(CGDateTime(), dateAt("2014-3-13-0-0-0")), CGActivityInfo::kNoOpening);

  // Both schedules open next on the 20th. If the past slot ended three days ago the answer is the
  // seven-day wait; if it ended exactly one day ago it is kNoOpening.
  const char* next = "2014-3-20-0-0-0";
  CGActivityInfo longAgo =
      activity(0, {dated("2014-3-1-0-0-0", "2014-3-10-0-0-0"), dated(next, "2014-3-21-0-0-0")});
  EXPECT_EQ(longAgo.CanGet(CGDateTime(), dateAt("2014-3-13-0-0-0")), -7 * 86400);
  CGActivityInfo justEnded =
      activity(0, {dated("2014-3-1-0-0-0", "2014-3-12-0-0-0"), dated(next, "2014-3-21-0-0-0")});
  EXPECT_EQ(justEnded.CanGet(CGDateTime(), dateAt("2014-3-13-0-0-0")), CGActivityInfo::kNoOpening);
}

TEST_F(ActivityClock, InitTimeIsTheServerNowForHourSlots) {
  EXPECT_EQ(activity(0, {dated("2014-3-1-0-0-0", "2014-3-2-0-0-0")}).GetInitTime().m_year, 0);
  EXPECT_EQ(activity(0, {hours(1, 2)}).GetInitTime().GetTime_Str(), "2014-03-07-12-00-00");
  // The offset is static and outlives this test, so it is set back to 0 below.
  CGDateTime::SetServerTimeOffset(3600);
  EXPECT_EQ(activity(0, {}).GetInitTime().GetTime_Str(), "2014-03-07-13-00-00");
  CGDateTime::SetServerTimeOffset(0);
}

TEST(CGActivityPlayerInfo, SetReplacesOrAppends) {
  CGActivityPlayerInfo taken;
  CGDateTime out;
  EXPECT_FALSE(taken.GetTime(3, out));
  taken.SetTime(3, dateAt("2014-3-7-1-0-0"));
  taken.SetTime(4, dateAt("2014-3-7-2-0-0"));
  taken.SetTime(3, dateAt("2014-3-7-3-0-0"));
  ASSERT_EQ(taken.m_taken.size(), 2u);
  ASSERT_TRUE(taken.GetTime(3, out));
  EXPECT_EQ(out.m_hour, 3);
}

}  // namespace
