/*
 * Works out the bounding box, the inverse and a shift applied before the transform, all from the
 * six coefficients.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace zivo {

Rect AffineTransform::apply(const Rect& r) const {
  // A turn can make any corner the extreme one: a quarter turn (a=0, b=1, c=-1, d=0) takes Rect(0,
  // 0, 2, 1) to Rect(-1, 0, 1, 2).
  Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                     apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverted() const {
  float det = a * d - b * c;
  // A transform that flattens the plane has no inverse; this also avoids dividing by zero.
  if (det == 0) return identity();
  float inv = 1.0f / det;
  return make(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty));
}

// The shift passes through the linear part: with a = 2 and b = 0, x = 3 adds 6 to tx.
AffineTransform AffineTransform::translated(float x, float y) const {
  return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

}  // namespace zivo
