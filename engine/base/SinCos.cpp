#include "engine/base/SinCos.h"

#include <cmath>
#include <cstdint>

namespace zivo {

namespace {

// Below this the reduction is exact and the radians form still agrees with it to well within a float ulp;
// above it the radians form drifts.
constexpr double kReducedLimit = 524288.0;  // 2^19
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to an integer, to nearest.
constexpr double kRoundToInteger = 6755399441055744.0;

using Doubles2 = double __attribute__((vector_size(16)));

// Taylor series of sin x / x - 1 over x^2 and of cos x - 1 over x^2, in z = x^2, side by side (sine, cosine);
// for |x| <= pi/4 the first term left out is below half a double ulp of the result.
constexpr Doubles2 kTerms[] = {
    {-1.0 / 6, -1.0 / 2},
    {1.0 / 120, 1.0 / 24},
    {-1.0 / 5040, -1.0 / 720},
    {1.0 / 362880, 1.0 / 40320},
    {-1.0 / 39916800, -1.0 / 3628800},
    {1.0 / 6227020800, 1.0 / 479001600},
    {-1.0 / 1307674368000, -1.0 / 87178291200},
    {1.0 / 355687428096000, 1.0 / 20922789888000},
};

// c[0] + c[1] z + ... + c[7] z^7 in pairs, which is a much shorter chain of dependent steps than Horner's;
// both series at once.
Doubles2 polynomial(const Doubles2 (&c)[8], double z) {
  const double z2 = z * z, z4 = z2 * z2;
  return (c[0] + c[1] * z) + z2 * (c[2] + c[3] * z) + z4 * ((c[4] + c[5] * z) + z2 * (c[6] + c[7] * z));
}

SinCos radiansForm(double angle) {
  const double radians = angle * M_PI / 180.0;
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

}  // namespace

SinCos SinCos::ofDegrees(float degrees) {
  const double angle = degrees;
  if (!(std::fabs(angle) < kReducedLimit)) return radiansForm(angle);
  // angle = 90 quarters + rest, both exact: the rest is a multiple of the angle's float ulp below 2^6.
  const double quarters = (angle * (1.0 / 90) + kRoundToInteger) - kRoundToInteger;
  const double rest = angle - quarters * 90;
  if (rest == 0) return radiansForm(angle);
  const double x = rest * (M_PI / 180);
  const double z = x * x;
  // sin = x + x (z P(z)), cos = 1 + 1 (z Q(z)): the product by 1 is exact.
  const Doubles2 base = {x, 1};
  const Doubles2 sinCos = base + base * (z * polynomial(kTerms, z));
  const double sin = sinCos[0], cos = sinCos[1];
  // Each quarter turn takes (sin, cos) to (cos, -sin).
  const int64_t quarter = static_cast<int64_t>(quarters) & 3;
  const bool odd = quarter & 1;
  const double sinSign = quarter & 2 ? -1.0 : 1.0, cosSign = (quarter + 1) & 2 ? -1.0 : 1.0;
  return {static_cast<float>((odd ? cos : sin) * sinSign), static_cast<float>((odd ? sin : cos) * cosSign)};
}

}  // namespace zivo
