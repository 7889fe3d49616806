/*
 * Gives two-float vector arithmetic in which the operators return new values and the compound
 * assignments change their left operand. Lengths and distances all build on lengthSquared, and the
 * squared forms spare the square root where a comparison is enough.
 */
#pragma once

#include <cmath>

namespace zivo {

// A point or a vector in points.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float lengthSquared() const { return x * x + y * y; }
  float length() const { return std::sqrt(lengthSquared()); }
  float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  // Tests each axis by itself, bounds included, so the accepted region is a square: with tolerance
  // 1, (1, 1) matches the origin although its distance is about 1.41.
  bool fuzzyEquals(const Vec2& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
  }
};

}  // namespace zivo
