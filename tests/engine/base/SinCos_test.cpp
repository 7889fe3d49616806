/*
 * Compares the sine and cosine taken from degrees with a reference computed in double radians,
 * over a wide set of angles. Helpers turn floats into ordered integers, so that a difference can
 * be measured in steps between neighbouring floats.
 */
#include "engine/base/SinCos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

zivo::SinCos radiansForm(float degrees) {
  const double radians = degrees * M_PI / 180.0;
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// Floats in order of value as integers, -0 and +0 one apart.
int64_t ordinal(float f) {
  int32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  // Negative floats have the sign bit set and grow in magnitude as their bits grow, so they are
  // mirrored below zero: +0 gives 0, -0 gives -1 and the smallest negative float -2.
  return bits < 0 ? -1 - static_cast<int64_t>(bits & 0x7fffffff) : bits;
}

int64_t ulpsApart(float a, float b) {
  // Two NaNs count as equal; a NaN against a number is as far apart as possible, so it fails any
  // limit.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
  return std::llabs(ordinal(a) - ordinal(b));
}

bool sameBits(float a, float b) { return std::isnan(a) ? std::isnan(b) : ordinal(a) == ordinal(b); }

std::vector<float> sweep() {
  std::vector<float> angles;
  for (int i = -1600; i <= 1600; ++i) angles.push_back(static_cast<float>(i) * 0.7f);
  // An action's steps: a quarter turn from a multiple of 90 in fifteenths.
  for (int start = -720; start <= 720; start += 90)
    for (int k = 1; k < 15; ++k)
      angles.push_back(static_cast<float>(start) + 90.0f * (static_cast<float>(k) / 15));
  for (int k = -40; k <= 40; ++k) {
    const float multiple = 45.0f * static_cast<float>(k);
    // The neighbours on both sides of each multiple of 45 test the angles where a choice of
    // quadrant or octant could tip over.
    angles.insert(angles.end(), {multiple, std::nextafter(multiple, -1e9f), std::nextafter(multiple, 1e9f)});
  }
  const float inf = std::numeric_limits<float>::infinity();
  angles.insert(angles.end(), {0.0f,
                               -0.0f,
                               1e-45f,
                               -1e-45f,
                               1e-38f,
                               -3e-20f,
                               1e-7f,
                               33.3f,
                               -721.5f,
                               12345.678f,
                               -98765.43f,
                               123456.7f,
                               90.0f * 4321,
                               -90.0f * 5001,
                               524287.97f,
                               524288.0f,
                               -524288.0f,
                               1e6f + 0.5f,
                               1.5e7f,
                               1e20f,
                               std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(),
                               inf,
                               -inf,
                               std::nanf("")});
  return angles;
}

TEST(SinCosTest, AgreesWithTheRadiansFormToAFloatUlpAndExactlyWhereItTakesIt) {
  const std::vector<float> angles = sweep();
  size_t apart = 0;
  for (float degrees : angles) {
    SCOPED_TRACE(degrees);
    const zivo::SinCos got = zivo::SinCos::ofDegrees(degrees), want = radiansForm(degrees);
    // The negated comparison is also true for a NaN, which a plain >= would miss. Multiples of 90
    // belong here too, and all of these must match the reference exactly.
    const bool radiansTaken =
        !(std::fabs(degrees) < 524288.0f) || std::fmod(static_cast<double>(degrees), 90.0) == 0;
    if (radiansTaken) {
      EXPECT_TRUE(sameBits(got.sin, want.sin)) << got.sin << " " << want.sin;
      EXPECT_TRUE(sameBits(got.cos, want.cos)) << got.cos << " " << want.cos;
      continue;
    }
    EXPECT_LE(ulpsApart(got.sin, want.sin), 1) << got.sin << " " << want.sin;
    EXPECT_LE(ulpsApart(got.cos, want.cos), 1) << got.cos << " " << want.cos;
    // The distance check alone would let -0 pass for +0, as they are one step apart.
    EXPECT_EQ(std::signbit(got.sin), std::signbit(want.sin));
    // Counts angles, not values. The sweep holds 3707 of them, so the limit below comes to 3.
    if (!sameBits(got.sin, want.sin) || !sameBits(got.cos, want.cos)) ++apart;
  }
  // One ulp apart only where the double result lies a hair from a float's rounding boundary.
  EXPECT_LE(apart, angles.size() / 1000);
}

}  // namespace
