#pragma once

#include <cstring>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace zivo {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
 private:
  using Floats4 = float __attribute__((vector_size(16)));
  using Floats2 = float __attribute__((vector_size(8)));

 public:
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
  }

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // First this, then `t`: a' = a t.a + b t.c, b' = a t.b + b t.d, c' = c t.a + d t.c, d' = c t.b + d t.d,
  // tx' = tx t.a + ty t.c + t.tx, ty' = tx t.b + ty t.d + t.ty, in lanes: each lane takes the same products
  // and sums in the same order as that scalar form, so the results are the same bit for bit.
  class Prepared;
  AffineTransform then(const Prepared& t) const;
  AffineTransform then(const AffineTransform& t) const;
  AffineTransform inverted() const;
  AffineTransform translated(float x, float y) const;
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

 private:
  // {a, b, c, d} and {tx, ty}.
  Floats4 linear() const {
    Floats4 v;
    std::memcpy(&v, &a, sizeof v);
    return v;
  }
  Floats2 translation() const {
    Floats2 v;
    std::memcpy(&v, &tx, sizeof v);
    return v;
  }
  void setLinear(Floats4 v) { std::memcpy(&a, &v, sizeof v); }
  void setTranslation(Floats2 v) { std::memcpy(&tx, &v, sizeof v); }
};

// A transform as the second operand of then(), its lanes shuffled once for all the transforms it follows
// (a parent's world transform, for all its children).
class AffineTransform::Prepared {
 public:
  // Implicit, so that a plain transform serves where a prepared one is asked for.
  Prepared(const AffineTransform& t)  // NOLINT(google-explicit-constructor)
      : m_ab(ab(t.linear())), m_cd(cd(t.linear())), m_translation(t.translation()) {}
  AffineTransform transform() const {
    return make(m_ab[0], m_ab[1], m_cd[0], m_cd[1], m_translation[0], m_translation[1]);
  }

 private:
  friend struct AffineTransform;
  static Floats4 ab(Floats4 n) { return __builtin_shufflevector(n, n, 0, 1, 0, 1); }
  static Floats4 cd(Floats4 n) { return __builtin_shufflevector(n, n, 2, 3, 2, 3); }
  Floats4 m_ab, m_cd;
  Floats2 m_translation;
};

inline AffineTransform AffineTransform::then(const Prepared& t) const {
  const Floats4 m = linear();
  const Floats2 o = translation();
  AffineTransform result;
  result.setLinear(__builtin_shufflevector(m, m, 0, 0, 2, 2) * t.m_ab +
                   __builtin_shufflevector(m, m, 1, 1, 3, 3) * t.m_cd);
  result.setTranslation(
      (__builtin_shufflevector(o, o, 0, 0) * __builtin_shufflevector(t.m_ab, t.m_ab, 0, 1) +
       __builtin_shufflevector(o, o, 1, 1) * __builtin_shufflevector(t.m_cd, t.m_cd, 0, 1)) +
      t.m_translation);
  return result;
}

inline AffineTransform AffineTransform::then(const AffineTransform& t) const { return then(Prepared(t)); }

}  // namespace zivo
