/*
 * Identifies an image by trying the PNG header reader and then the JPEG one, and copies out the
 * size and alpha flag of whichever accepts the data.
 */
#include "engine/platform/ImageInfo.h"

#include "engine/render/ImageHeader.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"

namespace zivo {

bool ImageInfo::read(const unsigned char* data, size_t size, ImageInfo& info) {
  info = ImageInfo();
  ImageHeader header;
  Format format = E_FORMAT_UNKNOWN;
  if (PngCodec::readHeader(data, size, kMaxSide, header)) {
    format = E_FORMAT_PNG;
  } else if (JpegCodec::readHeader(data, size, kMaxSide, header)) {
    format = E_FORMAT_JPEG;
  } else {
    return false;
  }
  // The result is filled in only after this range check, so a refused image leaves `info` at its
  // defaults.
  if (header.width < 1 || header.height < 1 || header.width > kMaxSide || header.height > kMaxSide)
    return false;
  info.format = format;
  info.width = header.width;
  info.height = header.height;
  info.hasAlpha = header.hasAlpha;
  return true;
}

}  // namespace zivo
