/*
 * Serves time from the system clock or from a stored value, chosen by one flag on each read. All
 * readings pass through nowMicros.
 */
#include "common/GameClock.h"

#include <sys/time.h>

#include <atomic>
#include <cmath>

namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedMicros{0};

int64_t realMicros() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}
}  // namespace


int64_t GameClock::nowMicros() { return g_fixed.load() ? g_fixedMicros.load() : realMicros(); }

GameClock::TimeVal GameClock::now() {
  int64_t micros = nowMicros();
  int64_t seconds = micros / 1000000;
  int64_t rest = micros % 1000000;
  // Division rounds toward zero, so times before the epoch need a borrow: -1 microsecond becomes
  // second -1 and 999999 microseconds.
  if (rest < 0) {
    rest += 1000000;
    --seconds;
  }
  return TimeVal{seconds, static_cast<int32_t>(rest)};
}

int64_t GameClock::nowSeconds() { return now().seconds; }

void GameClock::setFixed(int64_t seconds, int32_t micros) {
  // The time is stored before the flag, so a reader that sees the clock fixed finds the new time.
  g_fixedMicros.store(seconds * 1000000 + micros);
  g_fixed.store(true);
}

void GameClock::advance(double seconds) {
  if (g_fixed.load()) g_fixedMicros.fetch_add(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

void GameClock::useRealTime() { g_fixed.store(false); }

bool GameClock::isFixed() { return g_fixed.load(); }
