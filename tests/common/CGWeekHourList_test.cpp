/*
 * Checks weekly windows given in hours of the week, where Monday 0:00 is hour 0. A window includes
 * its start hour and excludes its end hour, and one whose start is greater than its end runs over
 * Sunday midnight. The single window is checked first, then the list, which also reports the
 * window that gave the answer. The waiting times are in seconds, and a week has 604800.
 */
#include "common/CGWeekHourList.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/CGDateTime.h"

namespace {

// A moment of the week of Monday 2014-03-03.
CGDateTime at(int wday, int hour, int minute, int second) {
  CGDateTime date;
  date.m_year = 2014;
  date.m_month = 3;
  // Weekday 0 is Monday the 3rd, so weekday 6 gives Sunday the 9th, still inside March.
  date.m_day = 3 + wday;
  date.m_hour = static_cast<short>(hour);
  date.m_minute = static_cast<short>(minute);
  date.m_second = static_cast<short>(second);
  // The round trip through seconds fills in the weekday, which the assignments above leave unset.
  date.SetTime_t(date.GetTime_t());
  return date;
}

TEST(CGWeekHour, IsInTable) {
  struct Case {
    CGWeekHour window;
    int hour;
    bool in;
  };
  // Hour 114 is 4 * 24 + 18, Friday 18:00, and 24 is Tuesday 0:00, so the window crosses the end
  // of the week.
  const CGWeekHour friToTue(114, 24);
  const std::vector<Case> cases = {
      {friToTue, 156, true},  // Sunday 12:00
      {friToTue, 5, true},    // Monday 5:00
      {friToTue, 114, true},
      {friToTue, 113, false},
      {friToTue, 24, false},  // Tuesday 0:00, the first hour outside
      {friToTue, 25, false},
      {CGWeekHour(10, 20), 10, true},
      {CGWeekHour(10, 20), 19, true},
      {CGWeekHour(10, 20), 20, false},
      {CGWeekHour(10, 20), 9, false},
      {CGWeekHour(30, 30), 30, false},  // equal ends contain nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.window.IsIn(c.hour), c.in) << c.window.m_start << ".." << c.window.m_end << " @" << c.hour;
}

TEST(CGWeekHour, SecondsToStartAndEndTable) {
  struct Case {
    CGDateTime now;
    int toStart;
    int toEnd;
  };
  const CGWeekHour friToTue(114, 24);
  // From Friday 18:00 to Tuesday 0:00 is 3 days and 6 hours. Exactly on a boundary the answer is
  // the next one, a whole week away, and not 0.
  const std::vector<Case> cases = {
      {at(4, 17, 30, 0), 1800, 1800 + 3 * 86400 + 6 * 3600 - 3600 * 0},
      {at(4, 18, 0, 0), 604800, 3 * 86400 + 6 * 3600},
      {at(4, 18, 0, 1), 604799, 3 * 86400 + 6 * 3600 - 1},
      {at(0, 0, 0, 0), 4 * 86400 + 18 * 3600, 86400},
      {at(1, 0, 0, 0), 3 * 86400 + 18 * 3600, 604800},
      {at(6, 23, 59, 59), 4 * 86400 + 18 * 3600 + 1, 86400 + 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(friToTue.SecondToStart(c.now), c.toStart) << c.now.GetTime_Str();
    EXPECT_EQ(friToTue.SecondToEnd(c.now), c.toEnd) << c.now.GetTime_Str();
  }
}

TEST(CGWeekHourList, EmptyListAnswersAWeekAndNoWindow) {
  CGWeekHourList list;
  int start = 0, end = 0;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list.IsIn(50, &start, &end));
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
  // Cleared again so that the -1 checked next must come from the following call.
  start = end = 0;
  EXPECT_EQ(list.SecondToStart(at(2, 3, 0, 0), &start, &end), 604800);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
  start = end = 0;
  EXPECT_EQ(list.SecondToEnd(at(2, 3, 0, 0), &start, &end), 604800);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
}

TEST(CGWeekHourList, AnswersWithTheFirstOrNearestWindow) {
  CGWeekHourList list;
  list.AddWeekTime(CGWeekHour(120, 130));  // Saturday 0:00 .. 10:00
  list.AddWeekTime(CGWeekHour(20, 30));    // Monday 20:00 .. Tuesday 6:00
  list.AddWeekTime(CGWeekHour(116, 140));  // overlaps the first
  // This window wraps and covers every hour except 30 to 43.
  list.AddWeekTime(CGWeekHour(44, 30));    // ends with the second
  EXPECT_FALSE(list.IsEmpty());
  int start = 0, end = 0;
  // Several windows contain hour 125; the one added first answers, not the narrowest or the
  // latest.
  EXPECT_TRUE(list.IsIn(125, &start, &end));
  EXPECT_EQ(start, 120);
  EXPECT_EQ(end, 130);
  EXPECT_TRUE(list.IsIn(117, &start, &end));
  EXPECT_EQ(start, 116);
  // Hour 35 lies in the gap that all four windows leave.
  EXPECT_FALSE(list.IsIn(35, &start, &end));
  EXPECT_EQ(start, -1);
  // Monday 19:30: the second window begins in 30 minutes.
  EXPECT_EQ(list.SecondToStart(at(0, 19, 30, 0), &start, &end), 1800);
  EXPECT_EQ(start, 20);
  EXPECT_EQ(end, 30);
  // Two windows end at hour 30; the first of them answers.
  EXPECT_EQ(list.SecondToEnd(at(1, 5, 0, 0), &start, &end), 3600);
  EXPECT_EQ(start, 20);
  EXPECT_EQ(end, 30);
  // Callers that don't need the window may pass null for both outputs.
  EXPECT_EQ(list.SecondToStart(at(0, 19, 30, 0), nullptr, nullptr), 1800);
}

}  // namespace
