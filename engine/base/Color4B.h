/*
 * Holds a colour with alpha, opaque white by default; equality includes the alpha.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color3B.h"

namespace zivo {

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Alpha is dropped, not multiplied in: {200, 100, 0, 128} gives {200, 100, 0}.
  constexpr Color3B rgb() const { return {r, g, b}; }
  constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace zivo
