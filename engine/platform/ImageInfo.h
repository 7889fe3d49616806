#pragma once

#include <cstddef>

namespace zivo {

// Size of a PNG or JPEG image, read from its header (engine/render codecs).
struct ImageInfo {
  enum Format { E_FORMAT_UNKNOWN, E_FORMAT_PNG, E_FORMAT_JPEG };
  static constexpr int kMaxSide = 16384;

  Format format = E_FORMAT_UNKNOWN;
  int width = 0;
  int height = 0;
  bool hasAlpha = false;

  // False for anything but a well-formed header of a supported format with both sides in 1..kMaxSide.
  static bool read(const unsigned char* data, size_t size, ImageInfo& info);
};

}  // namespace zivo
