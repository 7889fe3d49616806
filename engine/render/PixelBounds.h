#pragma once

#include <algorithm>

namespace zivo {

// A rectangle of whole pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBounds {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
  PixelBounds intersect(const PixelBounds& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

}  // namespace zivo
