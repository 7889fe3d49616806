#pragma once

#include "common/CGDateTime.h"

// Energy that grows by one point per period up to a limit (AP and PP of the base record).
class CGEnergyRegen {
 public:
  static constexpr int kAPPeriodSeconds = 480;
  static constexpr int kPPPeriodSeconds = 3600;

  // The value after regenerating until `now` (server seconds) from `since`. Below the limit, each whole
  // period since `since` adds a point and moves `since` forward by a period, so the remainder carries over;
  // reaching the limit gives the limit and sets `since` to now. A value at or above the limit, or a `since`
  // in the future, changes nothing.
  static int Regenerate(int value, CGDateTime& since, int limit, int periodSeconds, long long now);
  // Today's number of paid recoveries: `count` when `countDay` is the server's current date, else 0.
  static int TodayRecoverCount(int count, const CGDateTime& countDay);
};
