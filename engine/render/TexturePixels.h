#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Texture2D.h"

namespace zivo {

class Image;

// The pixels a texture is drawn with, as premultiplied RGBA: decoded from an image file or converted from
// raw pixels of a texture format, and reduced to the precision of a 16-bit format as the device would
// store them. Null (with a log line) when the bytes are no usable picture.
class TexturePixels {
 public:
  static constexpr size_t kMaxFileSize = 32u << 20;

  static std::shared_ptr<Image> fromFile(const std::string& fullPath, Texture2D::PixelFormat format);
  static std::shared_ptr<Image> fromImageData(const unsigned char* data, size_t size,
                                              Texture2D::PixelFormat format);
  static std::shared_ptr<Image> fromRaw(const std::vector<unsigned char>& bytes,
                                        Texture2D::PixelFormat format, int width, int height);
  // Straight RGBA from a PNG or JPEG file's bytes.
  static bool decodeImageData(const unsigned char* data, size_t size, Image& straight);
};

}  // namespace zivo
