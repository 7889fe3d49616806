#include "core/player/CGEnergyRegen.h"

#include <gtest/gtest.h>

#include "support/FixedGameClock.h"

namespace {

constexpr int kPeriod = CGEnergyRegen::kAPPeriodSeconds;

// Regenerates from `elapsed` seconds before now; answers the new value and how far `since` moved.
struct Outcome {
  int value;
  long long moved;
};

Outcome regenerate(int value, int limit, long long elapsed) {
  const long long now = testsupport::dateAt("2014-3-7-12-0-0").GetTime_t();
  CGDateTime since;
  since.SetTime_t(static_cast<long>(now - elapsed));
  const long long before = since.GetTime_t();
  const int after = CGEnergyRegen::Regenerate(value, since, limit, kPeriod, now);
  return {after, since.GetTime_t() - before};
}

TEST(CGEnergyRegen, WholePeriodsAddPointsAndTheRemainderCarriesOver) {
  const struct {
    int value;
    int limit;
    long long elapsed;
    int expected;
    long long moved;
  } cases[] = {
      {3, 10, 1000, 5, 960},                              // 40 s remain toward the next point
      {3, 10, 479, 3, 0},                                 // not a whole period yet
      {3, 10, 5000, 10, 5000},                            // capped: since becomes now
      {3, 10, 7 * kPeriod + 100, 10, 7 * kPeriod + 100},  // reaching the limit exactly also sets since to now
      {3, 10, 6 * kPeriod + 5, 9, 6 * kPeriod},
      {10, 10, 100000, 10, 0},  // at the limit nothing changes
      {12, 10, 100000, 12, 0},  // above the limit (a VIP drop) nothing changes
      {3, 10, -5000, 3, 0},     // since in the future
  };
  for (const auto& c : cases) {
    const Outcome outcome = regenerate(c.value, c.limit, c.elapsed);
    EXPECT_EQ(outcome.value, c.expected) << c.value << "/" << c.limit << " after " << c.elapsed;
    EXPECT_EQ(outcome.moved, c.moved) << c.value << "/" << c.limit << " after " << c.elapsed;
  }
}

}  // namespace
