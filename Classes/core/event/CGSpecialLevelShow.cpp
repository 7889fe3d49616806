/*
 * Answers which scheduled event is running and which comes next, by comparing the server's week
 * hour with hour windows. Load copies the workday shows from the level table and ApplyLogin
 * replaces the special levels and activities, so both have to run before the answers are complete.
 * The queries about the current event try the special levels first and fall back to the workday
 * shows. Windows may run past the end of the week, which the hour arithmetic handles by wrapping
 * at 168.
 */
#include "core/event/CGSpecialLevelShow.h"

#include <utility>

#include "common/CGDateTime.h"
#include "common/CGWeekHour.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/LoginReplyInfo.h"

namespace {
constexpr int kHoursPerWeek = 168;

// Hours from `from` forward to `to` within one week (0..167 for hours of the week).
int HoursForward(int from, int to) {
  int hours = to - from;
  // From hour 160 to hour 10 the difference is -150, which wraps to 18 hours forward.
  return hours < 0 ? hours + kHoursPerWeek : hours;
}
}  // namespace

bool CGSpecialLevelShow::Load(const std::string&) {
  m_workdayShows.clear();
  const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
  // Without a level table the list stays empty, and the workday queries then find nothing.
  if (!levels) return true;
  for (const auto& entry : levels->GetWorkdayEvents()) {
    const CGWorkdayEventInfo& event = entry.second;
    CGWorkdayShow show;
    show.m_eventType = event.m_type;
    show.m_weekHours = event.m_times;
    show.m_tip1 = event.m_tip1;
    show.m_tip2 = event.m_tip2;
    show.m_name = event.m_name;
    m_workdayShows.push_back(std::move(show));
  }
  return true;
}

void CGSpecialLevelShow::ApplyLogin(const LoginReplyInfo& login) {
  // Both lists are replaced even when the reply's are empty, which ends special levels and
  // activities known from an earlier login.
  m_specialLevels = login.m_specialLevels;
  m_activityInfoes = login.m_activities;
}

bool CGSpecialLevelShow::IsOpen(const CGSpecialLevelClientInfo& level, int weekHour) {
  return CGWeekHour(level.m_startTime, level.m_endTime).IsIn(weekHour);
}

const CGSpecialLevelClientInfo* CGSpecialLevelShow::OpenSpecialLevel(int weekHour) const {
  for (const CGSpecialLevelClientInfo& level : m_specialLevels) {
    if (IsOpen(level, weekHour)) return &level;
  }
  return nullptr;
}

// List order decides between overlapping shows: the first open one wins, whatever its end.
const CGWorkdayShow* CGSpecialLevelShow::OpenWorkdayShow(int weekHour) const {
  for (const CGWorkdayShow& show : m_workdayShows) {
    if (show.m_weekHours.IsIn(weekHour)) return &show;
  }
  return nullptr;
}

void CGSpecialLevelShow::WindowDates(const CGDateTime& now, int startHour, int endHour, CGDateTime& start,
                                     CGDateTime& end) {
  CGDateTime hour = now;
  // Windows begin and end on the hour, so the minutes and seconds of now must go before whole
  // hours are subtracted.
  hour.m_minute = 0;
  hour.m_second = 0;
  // Counting back from now finds the right week for a window that wraps. For a window from 160 to
  // 4 at week hour 2, the start lies 10 hours back, on Sunday 16:00, and the 12-hour length puts
  // the end on Monday 04:00.
  int64_t startSeconds = hour.GetTime_t() - int64_t{HoursForward(startHour, now.GetWeekHour())} * 3600;
  start.SetTime_t(startSeconds);
  end.SetTime_t(startSeconds + int64_t{HoursForward(startHour, endHour)} * 3600);
}

bool CGSpecialLevelShow::GetCurrentShow(std::string& title, CGDateTime& start, CGDateTime& end, bool& isWorkday,
                                        int& type) const {
  CGDateTime now = CGDateTime::getCurrentServerDatetime();
  int weekHour = now.GetWeekHour();
  // The same weekHour serves both lookups and the window choice below, so an hour change during
  // the call cannot make them disagree.
  if (const CGSpecialLevelClientInfo* level = OpenSpecialLevel(weekHour)) {
    title = level->m_tip1;
    type = level->m_type;
    isWorkday = false;
    WindowDates(now, level->m_startTime, level->m_endTime, start, end);
    return true;
  }
  const CGWorkdayShow* show = OpenWorkdayShow(weekHour);
  if (!show) return false;
  // Of the show's windows that hold now, the one that ends first: a window that does not hold now would
  // date the show in the past.
  const CGWeekHour* window = nullptr;
  int toEnd = 0;
  for (const CGWeekHour& candidate : show->m_weekHours.GetWindows()) {
    if (!candidate.IsIn(weekHour)) continue;
    int seconds = candidate.SecondToEnd(now);
    // The strict comparison keeps the earlier window when two end at the same moment.
    if (!window || seconds < toEnd) {
      window = &candidate;
      toEnd = seconds;
    }
  }
  title = show->m_tip1;
  type = show->m_eventType;
  isWorkday = true;
  // OpenWorkdayShow picked this show because m_weekHours.IsIn accepts weekHour; the dereference
  // relies on that holding only when one of its windows accepts the hour too.
  WindowDates(now, window->m_start, window->m_end, start, end);
  return true;
}

std::string CGSpecialLevelShow::GetCurrentTitle() const {
  int weekHour = CGDateTime::getCurrentServerDatetime().GetWeekHour();
  if (const CGSpecialLevelClientInfo* level = OpenSpecialLevel(weekHour)) return level->m_tip1;
  if (const CGWorkdayShow* show = OpenWorkdayShow(weekHour)) return show->m_name;
  return "";
}

const CGSpecialLevelClientInfo* CGSpecialLevelShow::GetCurrentSpecialLevelInfo() const {
  return OpenSpecialLevel(CGDateTime::getCurrentServerDatetime().GetWeekHour());
}

CGSpecialLevelClientInfo* CGSpecialLevelShow::GetCurrentSpecialLevelInfo() {
  // as_const selects the const overload; without it this function would call itself. Casting const
  // away is allowed because the list belongs to this non-const object.
  return const_cast<CGSpecialLevelClientInfo*>(std::as_const(*this).GetCurrentSpecialLevelInfo());
}

std::string CGSpecialLevelShow::GetNextWorkdayShow() const {
  CGDateTime now = CGDateTime::getCurrentServerDatetime();
  const CGWorkdayShow* next = nullptr;
  // Starting from a full week means a show is chosen only when its start is less than a week away.
  int soonest = CGWeekHour::kSecondsPerWeek;
  for (const CGWorkdayShow& show : m_workdayShows) {
    int seconds = show.m_weekHours.SecondToStart(now);
    if (seconds < soonest) {
      soonest = seconds;
      next = &show;
    }
  }
  return next ? next->m_tip2 : "";
}

std::string CGSpecialLevelShow::GetNextWeekendShow() const {
  int reference = CGDateTime::getCurrentServerDatetime().GetWeekHour();
  // Kept apart from reference, which moves in the loop below: the open test must go on using the
  // real hour.
  const int now = reference;
  for (const CGSpecialLevelClientInfo& level : m_specialLevels) {
    // When several levels are open, the last one in the list sets the reference.
    if (IsOpen(level, now)) reference = level.m_endTime;
  }
  const CGSpecialLevelClientInfo* next = nullptr;
  // Larger than the distance between two hours of the week, so the first level in the list is
  // accepted to begin with.
  int nearest = 1000000;
  for (const CGSpecialLevelClientInfo& level : m_specialLevels) {
    // Measuring from the end keeps an open level from being its own nearest successor. With one
    // open from 120 to 144, a level starting at 144 is 0 hours away, while the open one's next
    // start is 144 hours away. If it is the sole level, its own tip2 is still the answer.
    int distance = HoursForward(reference, level.m_startTime);
    if (distance < nearest) {
      nearest = distance;
      next = &level;
    }
  }
  return next ? next->m_tip2 : "";
}

// The pointer allows changes to the stored activity and lasts until ApplyLogin replaces the list.
CGActivityInfo* CGSpecialLevelShow::getValue_activityInfo(int index) {
  if (index < 0 || index >= size_activityInfoes()) return nullptr;
  return &m_activityInfoes[static_cast<size_t>(index)];
}
