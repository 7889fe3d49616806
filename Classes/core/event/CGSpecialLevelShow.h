#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/activity/CGActivityInfo.h"
#include "core/event/CGWorkdayShow.h"
#include "core/rank/CGSpecialLevelClientInfo.h"

class CGDateTime;
struct LoginReplyInfo;

// The weekly event schedule: which event is on now, since when, until when, and what comes next. Every
// question is asked in week hours of the server clock (weekday × 24 + hour, Monday 00:00 is 0), read once per
// call.
//
// The workday shows are copied from the weekday events of the level table; the special levels (weekend PVP)
// and the activities come from the login and registration replies, each list replaced whole. Pointers that
// the queries answer are into those lists: use them at once.
class CGSpecialLevelShow : public CGSingleton<CGSpecialLevelShow> {
 public:
  // Rebuilds the workday shows from the weekday events of CGLevelInfoManager, in ascending event id; the path
  // is not read. Runs after "LevelInfo.xml" has been loaded. Answers true.
  bool Load(const std::string& path);

  // The special levels and activities of a login or registration reply replace the lists.
  void ApplyLogin(const LoginReplyInfo& login);

  // The event on now: the first open special level, else the first workday show with an open window. Its
  // title (tip1), type, whether it is a workday show, and the date-times of its window's start and end (on
  // the hour). False, with every output untouched, when nothing is on.
  bool GetCurrentShow(std::string& title, CGDateTime& start, CGDateTime& end, bool& isWorkday, int& type) const;
  // tip1 of the open special level, else the name of the open workday show, else "".
  std::string GetCurrentTitle() const;
  // The first special level whose window holds now, or null.
  CGSpecialLevelClientInfo* GetCurrentSpecialLevelInfo();
  const CGSpecialLevelClientInfo* GetCurrentSpecialLevelInfo() const;
  // tip2 of the workday show that starts soonest (the first on a tie), or "" when none has a window.
  std::string GetNextWorkdayShow() const;
  // tip2 of the special level that starts soonest after the open ones end (the first on a tie), or "" when
  // there is none.
  std::string GetNextWeekendShow() const;

  int size_activityInfoes() const { return static_cast<int>(m_activityInfoes.size()); }
  // The activity at the index, or null when the index is outside 0..size_activityInfoes() - 1.
  CGActivityInfo* getValue_activityInfo(int index);

  std::vector<CGWorkdayShow> m_workdayShows;
  std::vector<CGSpecialLevelClientInfo> m_specialLevels;
  std::vector<CGActivityInfo> m_activityInfoes;

 private:
  static bool IsOpen(const CGSpecialLevelClientInfo& level, int weekHour);
  const CGSpecialLevelClientInfo* OpenSpecialLevel(int weekHour) const;
  const CGWorkdayShow* OpenWorkdayShow(int weekHour) const;
  // The start and end of the window [startHour, endHour) that holds `now`, on the hour.
  static void WindowDates(const CGDateTime& now, int startHour, int endHour, CGDateTime& start, CGDateTime& end);
};
