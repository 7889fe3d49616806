/*
 * Converts a design-space rect into pixel bounds and repaints the whole picture around it. Paint
 * checks the bounds before it writes, then dims everything, clears the hole and lays the frame
 * over the hole's outermost pixels.
 */
#include "ui/tutorial/CGTutorialHoleMask.h"

#include <algorithm>

CGTutorialHoleMask::CGTutorialHoleMask() : m_pixels(static_cast<size_t>(kWidth) * kHeight, kDim) {}

int CGTutorialHoleMask::roundingInt(float value) {
  int whole = static_cast<int>(value);
  return value - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

CGTutorialHoleMask::Bounds CGTutorialHoleMask::HoleBounds(const zivo::Rect& rect) {
  const float left = rect.origin.x - rect.size.width / 2;
  // The y axis is flipped here: a 100 x 60 rect centred at (320, 480) has its left edge at 270 and
  // its bottom at 450, which gives columns 27 to 36 and rows 45 to 50.
  const float bottom = rect.origin.y - rect.size.height / 2;
  return Bounds{roundingInt(left / kScale), roundingInt((left + rect.size.width) / kScale),
                roundingInt(kHeight - (bottom + rect.size.height) / kScale),
                roundingInt(kHeight - bottom / kScale)};
}

bool CGTutorialHoleMask::Paint(const zivo::Rect& rect, bool frame) {
  const Bounds hole = HoleBounds(rect);
  if (hole.x0 < 0 || hole.x1 > kWidth || hole.y0 < 0 || hole.y1 > kHeight) return false;
  std::fill(m_pixels.begin(), m_pixels.end(), kDim);
  for (int y = hole.y0; y < hole.y1; ++y) {
    for (int x = hole.x0; x < hole.x1; ++x) Set(x, y) = kClear;
  }
  // An empty hole has no border pixels; x1 - 1 and y1 - 1 would lie outside it.
  if (!frame || hole.x0 >= hole.x1 || hole.y0 >= hole.y1) return true;
  for (int x = hole.x0; x < hole.x1; ++x) {
    Set(x, hole.y0) = kFrame;
    Set(x, hole.y1 - 1) = kFrame;
  }
  for (int y = hole.y0; y < hole.y1; ++y) {
    Set(hole.x0, y) = kFrame;
    Set(hole.x1 - 1, y) = kFrame;
  }
  return true;
}
