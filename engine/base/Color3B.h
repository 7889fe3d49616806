/*
 * Holds a colour without alpha as three bytes, white by default, compared channel by channel and
 * usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace zivo {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  // Built on operator== so that the two can't disagree.
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

}  // namespace zivo
