#pragma once

#include <cstdint>

// The game's one wall clock (time of day, server time, dates). It follows real time until a test or the host fixes it;
// a fixed clock moves only when it is advanced. Safe to read from any thread.
class GameClock {
 public:
  struct TimeVal {
    int64_t seconds;
    int32_t micros;
  };

  static TimeVal now();
  static int64_t nowSeconds();
  static int64_t nowMicros();

  // Freezes the clock at the given time since the epoch.
  static void setFixed(int64_t seconds, int32_t micros = 0);
  // Moves a fixed clock forward; does nothing while the clock follows real time.
  static void advance(double seconds);
  static void useRealTime();
  static bool isFixed();
};
