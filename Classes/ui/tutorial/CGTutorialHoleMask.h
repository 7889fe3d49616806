#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"

// The picture that dims everything but the tutorial's hole: 64 x 96 pixels, one per 10 x 10 design points,
// drawn at scale 10 over the 640 x 960 design area (rows from the top). Outside the hole black at alpha 85,
// inside clear, with an optional orange frame along the hole's border pixels. The buffer is allocated once.
class CGTutorialHoleMask {
 public:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 96;
  static constexpr float kScale = 10;
  // RGBA bytes in memory order.
  using Pixel = std::array<uint8_t, 4>;
  static constexpr Pixel kDim{0x00, 0x00, 0x00, 0x55};
  static constexpr Pixel kClear{0x00, 0x00, 0x00, 0x00};
  static constexpr Pixel kFrame{0xeb, 0x64, 0x00, 0xff};

  struct Bounds {
    int x0, x1, y0, y1;  // pixels x0 <= x < x1, y0 <= y < y1
  };

  CGTutorialHoleMask();

  // The integer part, plus 1 when the fraction is 0.5 or more.
  static int roundingInt(float value);
  // The hole of a rect (centre x, y and size, design points) in pixels.
  static Bounds HoleBounds(const zivo::Rect& rect);

  // Paints the hole of the rect; false (the pixels unchanged) when it reaches outside the picture.
  bool Paint(const zivo::Rect& rect, bool frame);

  const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * kWidth + x]; }
  const void* Data() const { return m_pixels.data(); }
  static constexpr size_t kByteCount = static_cast<size_t>(kWidth) * kHeight * sizeof(Pixel);

 private:
  Pixel& Set(int x, int y) { return m_pixels[static_cast<size_t>(y) * kWidth + x]; }

  std::vector<Pixel> m_pixels;
};
