#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/ImageHeader.h"

namespace zivo {

class Image;

// JPEG files through libjpeg. Decoding gives opaque RGBA (grey and colour files; CMYK files are refused);
// it fails cleanly on truncated or corrupt data and on images above Image::kMaxPixels pixels.
class JpegCodec {
 public:
  static constexpr int kDefaultQuality = 90;

  static bool isJpeg(const unsigned char* data, size_t size);
  static bool readHeader(const unsigned char* data, size_t size, int maxSide, ImageHeader& header);
  static bool decode(const unsigned char* data, size_t size, Image& straight);
  // Alpha is dropped: pass the picture composed over the background it should have.
  static bool encode(const Image& image, std::vector<unsigned char>& out, int quality = kDefaultQuality);
};

}  // namespace zivo
