/*
 * Tests which timed show is on now and which comes next, for special levels and workday shows.
 * Time is counted in week hours, 0 to 167 from Monday midnight, and a window includes its start
 * but not its end; one whose end is smaller than its start runs over the end of the week. The
 * tests fix the clock, fill the two lists directly and compare titles and dates. The lists really
 * come from two places: the login reply brings the special levels, while Load copies the workday
 * shows out of the level table, which must be loaded before.
 */
#include "core/event/CGSpecialLevelShow.h"

#include <gtest/gtest.h>

#include "common/CGDateTime.h"
#include "common/GameClock.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/LoginReplyInfo.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/MemoryFiles.h"

namespace {

using testsupport::dateAt;
using testsupport::FixedGameClock;

// 2014-3-10 is a Monday: week hour 0 is "2014-3-10-0-0-0".
CGSpecialLevelClientInfo level(int start, int end, const char* tip1, const char* tip2 = "", int type = 0) {
  CGSpecialLevelClientInfo info;
  info.m_startTime = start;
  info.m_endTime = end;
  info.m_tip1 = tip1;
  info.m_tip2 = tip2;
  info.m_type = type;
  return info;
}

CGWorkdayShow workday(std::initializer_list<CGWeekHour> windows, const char* name, int type = 1) {
  // The name and both tips get different texts, so a test can see which of them a method returned.
  CGWorkdayShow show;
  for (const CGWeekHour& window : windows) show.m_weekHours.AddWeekTime(window);
  show.m_eventType = type;
  show.m_name = name;
  show.m_tip1 = std::string(name) + " tip1";
  show.m_tip2 = std::string(name) + " tip2";
  return show;
}

struct OpenCase {
  const char* now;
  int start;
  int end;
  bool open;
};

TEST(CGSpecialLevelShow, ASpecialLevelIsOpenInsideItsWeekHourWindowOnly) {
  // The window 160 to 8 runs from Sunday 16:00 to Monday 08:00, so an hour is inside when it is at
  // least 160 or below 8. A plain check for start <= h < end would never find it open.
  const OpenCase cases[] = {
      {"2014-3-16-20-0-0", 160, 8, true},    // Sunday 20:00, h 164, in a window over the week's end
      {"2014-3-17-3-0-0", 160, 8, true},     // Monday 03:00, h 3
      {"2014-3-17-8-0-0", 160, 8, false},    // Monday 08:00, h 8: the end is outside
      {"2014-3-15-0-0-0", 120, 168, true},   // Saturday 00:00: the start is inside
      {"2014-3-16-23-59-59", 120, 168, true},
      {"2014-3-14-23-59-59", 120, 168, false},
      {"2014-3-15-10-0-0", 130, 130, false},  // start = end: never
  };
  for (const OpenCase& c : cases) {
    FixedGameClock clock(c.now);
    CGSpecialLevelShow schedule;
    schedule.m_specialLevels = {level(c.start, c.end, "pvp")};
    EXPECT_EQ(schedule.GetCurrentSpecialLevelInfo() != nullptr, c.open) << c.now << " " << c.start << ".." << c.end;
    EXPECT_EQ(schedule.GetCurrentTitle(), c.open ? "pvp" : "") << c.now;
  }
}

TEST(CGSpecialLevelShow, QuestionsAreAskedOnTheServerClock) {
  FixedGameClock clock("2014-3-14-22-0-0");  // Friday 22:00 on the device
  CGSpecialLevelShow schedule;
  schedule.m_specialLevels = {level(120, 168, "weekend")};
  EXPECT_EQ(schedule.GetCurrentSpecialLevelInfo(), nullptr);
  // The device clock stands at week hour 96 + 22 = 118, before the window. Three hours more give
  // 121, which is inside 120 to 168.
  CGDateTime::SetServerTimeOffset(3 * 3600);  // Saturday 01:00 on the server
  ASSERT_NE(schedule.GetCurrentSpecialLevelInfo(), nullptr);
  EXPECT_EQ(schedule.GetCurrentSpecialLevelInfo()->m_tip1, "weekend");
}

struct WindowCase {
  const char* now;
  int start;
  int end;
  const char* from;
  const char* to;
};

TEST(CGSpecialLevelShow, TheCurrentShowIsDatedOnTheHoursOfItsWindow) {
  // Dates fall on full hours, without the minutes and seconds of the clock. Hour 160 is 6 x 24 +
  // 16, Sunday 16:00. Seen from Monday 02:20 the start must be the Sunday just past, March 16, and
  // not the coming one. The end 168 is midnight of the following Monday.
  const WindowCase cases[] = {
      {"2014-3-15-10-35-0", 120, 168, "2014-3-15-0-0-0", "2014-3-17-0-0-0"},  // Saturday 10:35
      {"2014-3-17-2-20-0", 160, 8, "2014-3-16-16-0-0", "2014-3-17-8-0-0"},    // Monday 02:20, wrapped
      {"2014-3-16-21-5-9", 160, 8, "2014-3-16-16-0-0", "2014-3-17-8-0-0"},    // Sunday, same window
  };
  for (const WindowCase& c : cases) {
    FixedGameClock clock(c.now);
    CGSpecialLevelShow schedule;
    schedule.m_specialLevels = {level(c.start, c.end, "pvp", "", 7)};
    std::string title;
    CGDateTime start, end;
    bool isWorkday = true;
    int type = 0;
    ASSERT_TRUE(schedule.GetCurrentShow(title, start, end, isWorkday, type)) << c.now;
    EXPECT_EQ(title, "pvp");
    EXPECT_EQ(type, 7);
    EXPECT_FALSE(isWorkday);
    EXPECT_EQ(start.GetTime_Str(), dateAt(c.from).GetTime_Str()) << c.now;
    EXPECT_EQ(end.GetTime_Str(), dateAt(c.to).GetTime_Str()) << c.now;
  }
}

TEST(CGSpecialLevelShow, ASpecialLevelWinsOverAnOpenWorkdayShow) {
  FixedGameClock clock("2014-3-15-12-0-0");  // h 132
  CGSpecialLevelShow schedule;
  schedule.m_workdayShows = {workday({{130, 142}}, "scholar")};
  // The closed level comes first in the list, so the search has to pass over it and go on to the
  // open one.
  schedule.m_specialLevels = {level(100, 110, "closed"), level(120, 168, "weekend")};
  std::string title;
  CGDateTime start, end;
  bool isWorkday = true;
  int type = -1;
  ASSERT_TRUE(schedule.GetCurrentShow(title, start, end, isWorkday, type));
  EXPECT_EQ(title, "weekend");
  EXPECT_FALSE(isWorkday);
  EXPECT_EQ(schedule.GetCurrentTitle(), "weekend");

  schedule.m_specialLevels.clear();
  ASSERT_TRUE(schedule.GetCurrentShow(title, start, end, isWorkday, type));
  // The two methods differ for a workday show: GetCurrentShow gives the first tip as the title,
  // GetCurrentTitle the name.
  EXPECT_EQ(title, "scholar tip1");
  EXPECT_TRUE(isWorkday);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(start.GetTime_Str(), dateAt("2014-3-15-10-0-0").GetTime_Str());
  EXPECT_EQ(end.GetTime_Str(), dateAt("2014-3-15-22-0-0").GetTime_Str());
  EXPECT_EQ(schedule.GetCurrentTitle(), "scholar") << "a workday show's title is its name";
}

TEST(CGSpecialLevelShow, AWorkdayShowIsDatedByTheWindowThatHoldsNow) {
  // Monday 20:00 (h 20), inside 0..48; the window 30..40 ends sooner but is not open yet.
  FixedGameClock clock("2014-3-10-20-0-0");
  CGSpecialLevelShow schedule;
  // The window that is not open stands first in the list, so taking the first window would give
  // the wrong dates. The right one runs from Monday 00:00 to hour 48, Wednesday 00:00.
  schedule.m_workdayShows = {workday({{30, 40}, {0, 48}}, "long")};
  std::string title;
  CGDateTime start, end;
  bool isWorkday = false;
  int type = 0;
  ASSERT_TRUE(schedule.GetCurrentShow(title, start, end, isWorkday, type));
  EXPECT_EQ(start.GetTime_Str(), dateAt("2014-3-10-0-0-0").GetTime_Str());
  EXPECT_EQ(end.GetTime_Str(), dateAt("2014-3-12-0-0-0").GetTime_Str());
}

TEST(CGSpecialLevelShow, NothingOnLeavesTheOutputsAlone) {
  FixedGameClock clock("2014-3-12-3-0-0");
  CGSpecialLevelShow schedule;
  schedule.m_workdayShows = {workday({{10, 22}}, "treasure")};
  schedule.m_specialLevels = {level(120, 168, "weekend")};
  // Now is week hour 2 x 24 + 3 = 51, outside both windows. The outputs start with recognisable
  // values, so a caller can rely on them being untouched when the result is false.
  std::string title = "before";
  CGDateTime start = dateAt("2001-1-1-1-1-1"), end = start;
  bool isWorkday = true;
  int type = 42;
  EXPECT_FALSE(schedule.GetCurrentShow(title, start, end, isWorkday, type));
  EXPECT_EQ(title, "before");
  EXPECT_EQ(start.GetTime_Str(), "2001-01-01-01-01-01");
  EXPECT_EQ(end.GetTime_Str(), "2001-01-01-01-01-01");
  EXPECT_TRUE(isWorkday);
  EXPECT_EQ(type, 42);
  EXPECT_EQ(schedule.GetCurrentTitle(), "");
}

TEST(CGSpecialLevelShow, TheNextWorkdayShowIsTheOneThatStartsSoonest) {
  FixedGameClock clock("2014-3-11-12-30-0");  // Tuesday, h 36
  CGSpecialLevelShow schedule;
  EXPECT_EQ(schedule.GetNextWorkdayShow(), "") << "no workday events";
  // From hour 36, "treasure" starts next at 58, 22 hours ahead, and "early" at 40, 4 hours ahead.
  // "tie" starts at 40 as well but stands later in the list. A show without windows never starts
  // and is passed over, and the text returned is the second tip.
  schedule.m_workdayShows = {workday({}, "none"), workday({{10, 22}, {58, 70}}, "treasure"),
                             workday({{40, 50}}, "early"), workday({{40, 44}}, "tie")};
  EXPECT_EQ(schedule.GetNextWorkdayShow(), "early tip2") << "starts at h 40; the first of two equal ones";
  schedule.m_workdayShows = {workday({}, "none")};
  EXPECT_EQ(schedule.GetNextWorkdayShow(), "");
}

TEST(CGSpecialLevelShow, TheNextWeekendShowStartsAfterTheOpenOnesEnd) {
  FixedGameClock clock("2014-3-15-12-0-0");  // Saturday, h 132
  CGSpecialLevelShow schedule;
  EXPECT_EQ(schedule.GetNextWeekendShow(), "");
  // While a level is open, the search counts from its end, 144, and a start at exactly that hour
  // qualifies.
  schedule.m_specialLevels = {level(120, 144, "A", "A next"), level(144, 168, "B", "B next")};
  EXPECT_EQ(schedule.GetNextWeekendShow(), "B next") << "A ends at 144, where B starts";
  // Nothing is open at hour 132, so the search counts from now: 150 - 132 = 18 for C, and 10 + 168
  // - 132 = 46 for D.
  schedule.m_specialLevels = {level(150, 160, "C", "C next"), level(10, 20, "D", "D next")};
  EXPECT_EQ(schedule.GetNextWeekendShow(), "C next") << "18 hours ahead against 46 over the week's end";
  // Counted from its own end at 144, A starts again at 120 + 168 = 288. With no other level in the
  // list it is the next one.
  schedule.m_specialLevels = {level(120, 144, "A", "A next")};
  EXPECT_EQ(schedule.GetNextWeekendShow(), "A next") << "the open one itself, a week on";
}

class CGSpecialLevelShowLoad : public ::testing::Test {
 protected:
  // The level table is shared by the whole process, so it is emptied here to keep these events out
  // of later tests.
  void TearDown() override { CGLevelInfoManager::Create()->Clear(); }
  testsupport::LogCapture m_log;
  testsupport::MemoryFiles m_files;
};

TEST_F(CGSpecialLevelShowLoad, WorkdayShowsAreCopiedFromTheLevelTablesEventsInIdOrder) {
  // Event 7 stands before event 2 in the file, so the order checked below can come only from
  // sorting by id.
  m_files.Put("LevelInfo.xml", R"(<Levels>
    <WorkdayEvent weid="7" type="3" name="Seven" tip1="s1" tip2="s2"><Time starttime="10" endtime="22"/></WorkdayEvent>
    <WorkdayEvent weid="2" type="2" name="Two" tip1="t1" tip2="t2"><Time starttime="34" endtime="46"/><Time starttime="82" endtime="94"/></WorkdayEvent>
  </Levels>)");
  CGLevelInfoManager::Create()->Load("LevelInfo.xml");
  CGSpecialLevelShow schedule;
  // This entry must be gone after Load, which replaces the list and does not add to it.
  schedule.m_workdayShows = {workday({}, "stale")};
  EXPECT_TRUE(schedule.Load("SpecialLevelShow.xml"));
  ASSERT_EQ(schedule.m_workdayShows.size(), 2u);
  const CGWorkdayShow& two = schedule.m_workdayShows[0];
  EXPECT_EQ(two.m_name, "Two");
  EXPECT_EQ(two.m_eventType, 2);
  EXPECT_EQ(two.m_tip1, "t1");
  EXPECT_EQ(two.m_tip2, "t2");
  ASSERT_EQ(two.m_weekHours.GetWindows().size(), 2u);
  EXPECT_EQ(two.m_weekHours.GetWindows()[1].m_start, 82);
  EXPECT_EQ(schedule.m_workdayShows[1].m_name, "Seven");

  CGLevelInfoManager::GetInstance()->Clear();
  EXPECT_EQ(schedule.m_workdayShows[1].m_weekHours.GetWindows()[0].m_end, 22) << "a copy outlives the level table";
  // The level table is empty by now, so loading again succeeds and leaves no workday shows.
  EXPECT_TRUE(schedule.Load("SpecialLevelShow.xml"));
  EXPECT_TRUE(schedule.m_workdayShows.empty());
}

TEST(CGSpecialLevelShow, TheLoginReplyReplacesTheSpecialLevelsAndActivities) {
  CGSpecialLevelShow schedule;
  // The old lists are longer than the new ones, so an entry that is overwritten in place without
  // shrinking the list would be noticed.
  schedule.m_specialLevels = {level(1, 2, "old"), level(3, 4, "older")};
  schedule.m_activityInfoes.resize(3);
  LoginReplyInfo login;
  login.m_specialLevels = {level(120, 168, "new")};
  login.m_activities.resize(1);
  login.m_activities[0].m_id = 9;
  schedule.ApplyLogin(login);
  ASSERT_EQ(schedule.m_specialLevels.size(), 1u);
  EXPECT_EQ(schedule.m_specialLevels[0].m_tip1, "new");
  ASSERT_EQ(schedule.size_activityInfoes(), 1);
  EXPECT_EQ(schedule.getValue_activityInfo(0)->m_id, 9);
  // The index is checked at both ends: one past the last entry and a negative one give null.
  EXPECT_EQ(schedule.getValue_activityInfo(1), nullptr);
  EXPECT_EQ(schedule.getValue_activityInfo(-1), nullptr);
}

}  // namespace
