#include "core/activity/CGActivityInfo.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kDay = 86400;
constexpr int kTwoDaysButOneSecond = 172799;

int secondsIntoDay(const CGDateTime& t) { return t.m_hour * 3600 + t.m_minute * 60 + t.m_second; }

// Slot hours and dates come from the server: spans are kept in range rather than wrapped.
int clampSpan(long long seconds) {
  return static_cast<int>(std::clamp<long long>(seconds, CGActivityInfo::kNoOpening + 1LL, INT_MAX));
}

// Seconds from t to hour `hour` (24: midnight) of t's day, one day later when asked.
int secondsToHour(const CGDateTime& t, int hour, bool nextDay) {
  return clampSpan(hour * 3600LL - secondsIntoDay(t) + (nextDay ? kDay : 0));
}

long long timeOf(const CGDateTime& t) { return static_cast<long long>(t.GetTime_t()); }

}  // namespace

int CGActivityInfo::IsIn(const CGDateTime& t, int a, int b) {
  int hour = t.m_hour;
  if (a < b) return hour >= a && hour < b ? secondsToHour(t, b, false) : -1;
  if (hour >= a) return secondsToHour(t, b, true);
  if (hour < b) return secondsToHour(t, b, false);
  return -1;
}

int CGActivityInfo::CanGet(const CGDateTime& lastTaken, const CGDateTime& now) const {
  return m_type == E_REPEATING ? canGetRepeating(lastTaken, now) : canGetWindowed(now);
}

int CGActivityInfo::canGetRepeating(const CGDateTime& lastTaken, const CGDateTime& now) const {
  if (lastTaken.m_year == 0) return 0;
  long long taken = timeOf(lastTaken);
  long long nowTime = timeOf(now);
  for (size_t i = 0; i < m_times.size(); ++i) {
    const CGActivityTime& slot = m_times[i];
    if (!slot.IsHourSlot()) {
      long long start = timeOf(slot.m_startDate);
      if (taken < start) return nowTime >= start ? 0 : clampSpan(start - nowTime);
      continue;
    }
    // The period of slot i runs from the start of the slot before it to its own start.
    int from = m_times[i == 0 ? m_times.size() - 1 : i - 1].m_start;
    int to = slot.m_start;
    int hour = now.m_hour;
    bool wraps = from >= to;
    bool inside = wraps ? (hour >= from || hour < to) : (hour >= from && hour < to);
    if (!inside) continue;
    bool beganYesterday = wraps && hour < to;
    long long periodStart = nowTime - secondsIntoDay(now) + from * 3600LL - (beganYesterday ? kDay : 0);
    if (taken < periodStart) return 0;
    return secondsToHour(now, to, wraps && hour >= from);
  }
  return -1;
}

int CGActivityInfo::canGetWindowed(const CGDateTime& now) const {
  long long nowTime = timeOf(now);
  for (const CGActivityTime& slot : m_times) {
    if (slot.IsHourSlot()) {
      int left = IsIn(now, slot.m_start, slot.m_end);
      if (left >= 0) return left;
    } else if (timeOf(slot.m_startDate) <= nowTime && nowTime < timeOf(slot.m_endDate)) {
      return clampSpan(timeOf(slot.m_endDate) - nowTime);
    }
  }
  for (size_t i = 0; i < m_times.size(); ++i) {
    const CGActivityTime& slot = m_times[i];
    if (slot.IsHourSlot()) {
      // The gap from this slot's end to the next slot's start; a gap that does not hold now says nothing.
      int untilOpen = IsIn(now, slot.m_end, m_times[(i + 1) % m_times.size()].m_start);
      if (untilOpen >= 0) return -untilOpen;
      continue;
    }
    long long start = timeOf(slot.m_startDate);
    if (start <= nowTime) continue;
    if (i == 0 || nowTime - timeOf(m_times[i - 1].m_endDate) > kTwoDaysButOneSecond) {
      return clampSpan(nowTime - start);
    }
    return kNoOpening;
  }
  return kNoOpening;
}

CGDateTime CGActivityInfo::GetInitTime() const {
  if (!m_times.empty() && !m_times.front().IsHourSlot()) return CGDateTime();
  return CGDateTime::getCurrentServerDatetime();
}
