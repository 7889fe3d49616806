#include "engine/base/AffineTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using zivo::AffineTransform;

// then() in the scalar form, one float operation at a time.
AffineTransform scalarThen(const AffineTransform& m, const AffineTransform& t) {
  volatile float products[12] = {m.a * t.a, m.b * t.c, m.a * t.b,  m.b * t.d,  m.c * t.a,  m.d * t.c,
                                 m.c * t.b, m.d * t.d, m.tx * t.a, m.ty * t.c, m.tx * t.b, m.ty * t.d};
  return AffineTransform::make(products[0] + products[1], products[2] + products[3],
                               products[4] + products[5], products[6] + products[7],
                               (products[8] + products[9]) + t.tx, (products[10] + products[11]) + t.ty);
}

uint32_t bits(float f) {
  uint32_t word;
  std::memcpy(&word, &f, sizeof word);
  return word;
}

TEST(AffineTransformTest, ThenEqualsTheScalarFormBitForBit) {
  const float inf = std::numeric_limits<float>::infinity();
  const AffineTransform transforms[] = {
      AffineTransform::identity(),
      AffineTransform::make(0.8660254f, -0.5f, 0.5f, 0.8660254f, 123.25f, -7.5f),
      AffineTransform::make(1.7f, -0.3f, 1e-3f, 3e-3f, -1e4f, 1e4f),
      AffineTransform::make(-0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f),
      AffineTransform::make(1e-40f, 3e38f, -3e38f, 1e-38f, 0.1f, 0.2f),
      AffineTransform::make(0.1f, 0.2f, 0.3f, 0.7f, 1.0f / 3, 2.0f / 3),
      AffineTransform::make(inf, 1, 0, -inf, 5, std::nanf("")),
  };
  auto expectSameBits = [](const AffineTransform& got, const AffineTransform& want, bool nanMayDiffer) {
    const float gotValues[] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
    const float wantValues[] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
    for (int i = 0; i < 6; ++i) {
      // The bits, so that signed zeros compare too; a NaN's payload may follow the order of the operands.
      if (nanMayDiffer && std::isnan(wantValues[i])) {
        EXPECT_TRUE(std::isnan(gotValues[i])) << i;
      } else {
        EXPECT_EQ(bits(gotValues[i]), bits(wantValues[i]))
            << i << ": " << gotValues[i] << " " << wantValues[i];
      }
    }
  };
  for (const AffineTransform& t : transforms) {
    // A parent's transform prepared once for its children, and the transform it gives back to a camera draw.
    const AffineTransform::Prepared prepared(t);
    expectSameBits(prepared.transform(), t, false);
    for (const AffineTransform& m : transforms) {
      expectSameBits(m.then(t), scalarThen(m, t), true);
      expectSameBits(m.then(prepared), scalarThen(m, t), true);
    }
  }
}

}  // namespace
