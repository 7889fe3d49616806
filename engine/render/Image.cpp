#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace zivo {

// Filled once: the bytes are left unset by the resize.
Image::Image(int width, int height, Color4B fill) : Image(withUnsetPixels(width, height)) {
  this->fill(fill);
}

Image Image::withUnsetPixels(int width, int height) {
  Image image;
  if (!isAllowedSize(width, height)) return image;
  image.m_width = width;
  image.m_height = height;
  image.m_pixels.resize(static_cast<size_t>(width) * height * 4);
  return image;
}

bool Image::isAllowedSize(int width, int height) {
  return width > 0 && height > 0 && static_cast<size_t>(width) * static_cast<size_t>(height) <= kMaxPixels;
}

Color4B Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
  const uint8_t* p = row(y) + x * 4;
  return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B color) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  uint8_t* p = row(y) + x * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

namespace {

void fillBytes(uint8_t* bytes, size_t size, Color4B color) {
  const uint8_t pixel[4] = {color.r, color.g, color.b, color.a};
  if (pixel[0] == pixel[1] && pixel[0] == pixel[2] && pixel[0] == pixel[3]) {
    std::memset(bytes, pixel[0], size);
    return;
  }
  // One pixel, then the filled part copied onto the rest, doubling: memcpy speed for any colour.
  std::memcpy(bytes, pixel, 4);
  for (size_t filled = 4; filled < size; filled *= 2) {
    std::memcpy(bytes + filled, bytes, std::min(filled, size - filled));
  }
}

}  // namespace

void Image::fill(Color4B color) {
  if (m_pixels.empty()) return;
  fillBytes(m_pixels.data(), m_pixels.size(), color);
}

void Image::premultiplyAlpha() {
  for (size_t i = 0; i < m_pixels.size(); i += 4) {
    unsigned a = m_pixels[i + 3];
    if (a == 255) continue;
    for (size_t c = 0; c < 3; ++c) m_pixels[i + c] = static_cast<uint8_t>((m_pixels[i + c] * a + 127) / 255);
  }
}

void Image::unpremultiplyAlpha() {
  for (size_t i = 0; i < m_pixels.size(); i += 4) {
    unsigned a = m_pixels[i + 3];
    if (a == 255) continue;
    for (size_t c = 0; c < 3; ++c) {
      unsigned value = a == 0 ? 0 : (m_pixels[i + c] * 255 + a / 2) / a;
      m_pixels[i + c] = static_cast<uint8_t>(value > 255 ? 255 : value);
    }
  }
}

}  // namespace zivo
