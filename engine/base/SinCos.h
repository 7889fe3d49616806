#pragma once

namespace zivo {

// The sine and cosine of an angle in degrees as float(std::sin(degrees * M_PI / 180.0)) and the cosine give
// them, in about half the time: the angle is reduced exactly in degrees to quarter turns and a rest within
// ±45°, whose sine and cosine a short series takes in double precision. The two differ by one float ulp for
// about one angle in four million (where the double result lies a hair from a float's rounding boundary),
// never by more. Exact multiples of 90° (where the radians form gives a tiny value, not 0), angles of 2^19°
// and more, infinities and NaN take the radians form itself.
struct SinCos {
  float sin = 0;
  float cos = 1;

  static SinCos ofDegrees(float degrees);
};

}  // namespace zivo
