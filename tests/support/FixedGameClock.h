#pragma once

#include "common/CGDateTime.h"
#include "common/GameClock.h"

namespace testsupport {

// A date-time from its text ("2014-3-7-12-0-0"), normalised as the game reads it.
inline CGDateTime dateAt(const char* text) {
  CGDateTime t;
  t.SetTime_Str(text);
  return t;
}

// Fixes the game clock at a local date-time with no server offset while it lives; real time afterwards.
class FixedGameClock {
 public:
  explicit FixedGameClock(const char* text) {
    GameClock::setFixed(dateAt(text).GetTime_t());
    CGDateTime::SetServerTimeOffset(0);
  }
  ~FixedGameClock() {
    CGDateTime::SetServerTimeOffset(0);
    GameClock::useRealTime();
  }
  FixedGameClock(const FixedGameClock&) = delete;
  FixedGameClock& operator=(const FixedGameClock&) = delete;
};

}  // namespace testsupport
