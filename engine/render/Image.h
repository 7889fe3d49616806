#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/render/UninitializedBytes.h"

namespace zivo {

// A picture of RGBA bytes, rows from the top. What the engine draws with and into holds premultiplied
// colour (each of r, g, b at most a); image files hold straight colour, and the conversions are explicit.
class Image {
 public:
  // The most pixels an image may have (4096 x 4096); nothing larger is allocated.
  static constexpr size_t kMaxPixels = size_t{4096} * 4096;

  Image() = default;
  // An empty image when the size is not in 1..kMaxPixels.
  Image(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));

  // Pixels left unset, for a picture whose every pixel is written before it is read.
  static Image withUnsetPixels(int width, int height);

  static bool isAllowedSize(int width, int height);

  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  bool isEmpty() const { return m_pixels.empty(); }
  uint8_t* data() { return m_pixels.data(); }
  const uint8_t* data() const { return m_pixels.data(); }
  size_t byteSize() const { return m_pixels.size(); }
  uint8_t* row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width * 4; }
  const uint8_t* row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width * 4; }

  Color4B pixel(int x, int y) const;
  void setPixel(int x, int y, Color4B color);
  void fill(Color4B color);

  void premultiplyAlpha();
  void unpremultiplyAlpha();

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t, UninitializedBytes<uint8_t>> m_pixels;
};

}  // namespace zivo
