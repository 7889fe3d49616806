#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/ImageHeader.h"

namespace zivo {

class Image;

// PNG files through libpng. Decoding gives straight RGBA whatever the file's colour type; it fails cleanly
// (false, nothing allocated beyond the limit) on truncated or corrupt data and on images of more than
// Image::kMaxPixels pixels or a side above maxSide.
class PngCodec {
 public:
  static bool isPng(const unsigned char* data, size_t size);
  static bool readHeader(const unsigned char* data, size_t size, int maxSide, ImageHeader& header);
  static bool decode(const unsigned char* data, size_t size, Image& straight);
  // Straight RGBA in, the file's bytes out.
  static bool encode(const Image& straight, std::vector<unsigned char>& out);
};

}  // namespace zivo
