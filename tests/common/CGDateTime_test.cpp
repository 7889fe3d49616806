/*
 * Checks CGDateTime's conversions between epoch seconds, dash-separated text and calendar fields,
 * then its comparisons and its link to GameClock. Weekdays count from Monday as 0 and days of the
 * year from 0. The expected texts hold only in the UTC+8 test zone. The clock and the server
 * offset are shared state, which the fixture resets after each test.
 */
#include "common/CGDateTime.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/GameClock.h"

namespace {

// 2014-03-07 09:05:00 in Asia/Shanghai (the tests' zone, UTC+8 with no daylight saving time).
constexpr long kFriday = 1394154300;

class CGDateTimeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameClock::useRealTime();
    CGDateTime::SetServerTimeOffset(0);
  }
};

TEST_F(CGDateTimeTest, TextFormRoundTripsAndFillsTheWeekday) {
  CGDateTime date;
  date.SetTime_Str("2014-3-7-9-5-0");
  EXPECT_EQ(date.GetTime_Str(), "2014-03-07-09-05-00");
  EXPECT_EQ(date.m_wday, 4);
  // January and February give 31 + 28 days and the 7th adds 6, so the zero-based day is 65.
  EXPECT_EQ(date.m_yday, 65);
  EXPECT_EQ(date.GetTime_t(), kFriday);
  // Friday is day 4, so 9:05 falls in hour 105 of the week; the minutes are dropped.
  EXPECT_EQ(date.GetWeekHour(), 4 * 24 + 9);
}

TEST_F(CGDateTimeTest, SetTimeBreaksDownLocalTime) {
  struct Case {
    long seconds;
    const char* text;
    short wday;
    short yday;
  };
  // The sum in the 2014-12-31 row is the last second of that year in local time.
  const std::vector<Case> cases = {
      {kFriday, "2014-03-07-09-05-00", 4, 65},
      {0, "1970-01-01-08-00-00", 3, 0},                 // a Thursday
      {1388505600, "2014-01-01-00-00-00", 2, 0},        // local midnight of a Wednesday
      {1419955199 + 86400, "2014-12-31-23-59-59", 2, 364},
      {1394384400, "2014-03-10-01-00-00", 0, 68},       // Monday
      {1394384400 - 7200, "2014-03-09-23-00-00", 6, 67},  // Sunday
  };
  for (const Case& c : cases) {
    CGDateTime date;
    date.SetTime_t(c.seconds);
    EXPECT_EQ(date.GetTime_Str(), c.text) << c.seconds;
    EXPECT_EQ(date.m_wday, c.wday) << c.text;
    EXPECT_EQ(date.m_yday, c.yday) << c.text;
    EXPECT_EQ(date.GetTime_t(), c.seconds) << c.text;
  }
}

TEST_F(CGDateTimeTest, ComparisonsLookAtTheCalendarFieldsOnly) {
  CGDateTime a, b;
  a.SetTime_t(kFriday);
  b.SetTime_t(kFriday + 3600);
  // The span is the first argument minus the second, so it is positive when the first is later.
  EXPECT_EQ(CGDateTime::TimeSpan(b, a), 3600);
  EXPECT_TRUE(CGDateTime::IsSameDay(a, b));
  EXPECT_FALSE(a.isEquel(b));
  b = a;
  // A wrong weekday alone must not make two equal dates differ.
  b.m_wday = 0;
  EXPECT_TRUE(a.isEquel(b));
  b.SetTime_t(kFriday + 15 * 3600);  // past midnight
  EXPECT_FALSE(CGDateTime::IsSameDay(a, b));
}

TEST_F(CGDateTimeTest, CurrentAndServerTimeComeFromTheGameClock) {
  GameClock::setFixed(kFriday);
  EXPECT_EQ(CGDateTime::getCurrentTime(), kFriday);
  EXPECT_EQ(CGDateTime::getCurrentDatetime().GetTime_Str(), "2014-03-07-09-05-00");
  CGDateTime::SetServerTimeOffset(-3600);
  EXPECT_EQ(CGDateTime::GetServerTimeOffset(), -3600);
  EXPECT_EQ(CGDateTime::getCurrentServerTime(), kFriday - 3600);
  EXPECT_EQ(CGDateTime::getCurrentServerDatetime().GetTime_Str(), "2014-03-07-08-05-00");
  // The offset is applied at each read, so the server time follows the clock's 60 seconds.
  GameClock::advance(60);
  EXPECT_EQ(CGDateTime::getCurrentServerDatetime().GetTime_Str(), "2014-03-07-08-06-00");
}

}  // namespace
