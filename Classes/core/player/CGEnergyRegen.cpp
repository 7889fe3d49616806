/*
 * Derives energy from elapsed time on demand, so no timer has to run between calls.
 */
#include "core/player/CGEnergyRegen.h"

int CGEnergyRegen::Regenerate(int value, CGDateTime& since, int limit, int periodSeconds, long long now) {
  if (value >= limit || periodSeconds <= 0) return value;
  const long long periods = (now - static_cast<long long>(since.GetTime_t())) / periodSeconds;
  if (periods <= 0) return value;
  if (value + periods < limit) {
    since.SetTime_t(static_cast<int64_t>(since.GetTime_t() + periods * periodSeconds));
    return static_cast<int>(value + periods);
  }
  // Example: 9 of 10 points, period 480, 1000 seconds elapsed: 9 + 2 passes the limit, so the
  // result is 10.
  since.SetTime_t(static_cast<int64_t>(now));
  return limit;
}

int CGEnergyRegen::TodayRecoverCount(int count, const CGDateTime& countDay) {
  return CGDateTime::IsSameDay(countDay, CGDateTime::getCurrentServerDatetime()) ? count : 0;
}
