/*
 * Produces the premultiplied image behind a texture by one of two routes. File bytes are decoded
 * to straight RGBA, reduced to the precision of the asked format and then premultiplied; fromFile
 * reads the bytes and hands them to fromImageData. Raw pixels are unpacked to straight RGBA one by
 * one and premultiplied, with no reduction, as they already have their format's precision.
 */
#include "engine/render/TexturePixels.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"

namespace zivo {

namespace {

// Keeps the top `bits` bits of a channel, spread back over 0..255.
uint8_t reduce(uint8_t value, int bits) {
  // Rounds to the nearest level and scales back: 100 at 4 bits is level 6 of 15 and returns as
  // 102. With 1 bit, 128 and above become 255 and the rest 0.
  unsigned levels = (1u << bits) - 1;
  unsigned q = (value * levels + 127) / 255;
  return static_cast<uint8_t>((q * 255 + levels / 2) / levels);
}

void reduceToFormat(Image& straight, Texture2D::PixelFormat format) {
  int bits[4];
  switch (format) {
    case Texture2D::E_PIXEL_RGB565:
      // 8 leaves a channel as it is, so a decoded picture's alpha survives 565.
      bits[0] = 5, bits[1] = 6, bits[2] = 5, bits[3] = 8;
      break;
    case Texture2D::E_PIXEL_RGBA4444:
      bits[0] = bits[1] = bits[2] = bits[3] = 4;
      break;
    case Texture2D::E_PIXEL_RGB5A1:
      bits[0] = bits[1] = bits[2] = 5, bits[3] = 1;
      break;
    default:
      return;
  }
  uint8_t* p = straight.data();
  for (size_t i = 0; i < straight.byteSize(); i += 4) {
    for (int c = 0; c < 4; ++c) {
      if (bits[c] < 8) p[i + c] = reduce(p[i + c], bits[c]);
    }
  }
}

std::shared_ptr<Image> finish(Image& straight, Texture2D::PixelFormat format) {
  // The reduction applies to straight colours, so it must come before premultiplying. The pixels
  // are then moved out, and the caller's image is not to be used again.
  reduceToFormat(straight, format);
  straight.premultiplyAlpha();
  return std::make_shared<Image>(std::move(straight));
}

// The highest value reaches exactly 255, and those between round down: 16 of 31 gives 131.
uint8_t expand(unsigned value, int bits) { return static_cast<uint8_t>(value * 255 / ((1u << bits) - 1)); }

}  // namespace

bool TexturePixels::decodeImageData(const unsigned char* data, size_t size, Image& straight) {
  // Whatever is not recognised as PNG is tried as JPEG, so unknown data fails there.
  if (PngCodec::isPng(data, size)) return PngCodec::decode(data, size, straight);
  return JpegCodec::decode(data, size, straight);
}

std::shared_ptr<Image> TexturePixels::fromImageData(const unsigned char* data, size_t size,
                                                    Texture2D::PixelFormat format) {
  Image straight;
  if (!decodeImageData(data, size, straight)) return nullptr;
  return finish(straight, format);
}

std::shared_ptr<Image> TexturePixels::fromFile(const std::string& fullPath, Texture2D::PixelFormat format) {
  std::vector<char> bytes;
  if (fullPath.empty() || !FileUtils::readWholeFile(fullPath, bytes, kMaxFileSize)) {
    log("TexturePixels: cannot read %s", fullPath.c_str());
    return nullptr;
  }
  auto image = fromImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), format);
  if (!image) log("TexturePixels: cannot decode %s", fullPath.c_str());
  return image;
}

std::shared_ptr<Image> TexturePixels::fromRaw(const std::vector<unsigned char>& bytes,
                                              Texture2D::PixelFormat format, int width, int height) {
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The length must match exactly, which keeps the loop below inside the bytes: 2x2 pixels of a
  // 16-bit format need 8.
  if (!Image::isAllowedSize(width, height) || bytes.size() != count * Texture2D::bytesPerPixel(format)) {
    log("TexturePixels: raw pixels of %dx%d do not fit their size", width, height);
    return nullptr;
  }
  Image straight(width, height);
  uint8_t* out = straight.data();
  const unsigned char* in = bytes.data();
  for (size_t i = 0; i < count; ++i, out += 4) {
    switch (format) {
      case Texture2D::E_PIXEL_RGBA8888:
        out[0] = in[i * 4], out[1] = in[i * 4 + 1], out[2] = in[i * 4 + 2], out[3] = in[i * 4 + 3];
        break;
      case Texture2D::E_PIXEL_RGB888:
        out[0] = in[i * 3], out[1] = in[i * 3 + 1], out[2] = in[i * 3 + 2], out[3] = 255;
        break;
      case Texture2D::E_PIXEL_A8:
        out[0] = out[1] = out[2] = 255, out[3] = in[i];
        break;
      default: {
        // 16-bit formats, stored in native byte order as the GL upload takes them.
        unsigned v = in[i * 2] | (in[i * 2 + 1] << 8);
        // The low byte comes first: bytes 00 F8 make 0xF800, whose top five bits are 31, so 565
        // gives pure red.
        if (format == Texture2D::E_PIXEL_RGB565) {
          out[0] = expand(v >> 11, 5), out[1] = expand((v >> 5) & 63, 6), out[2] = expand(v & 31, 5),
          out[3] = 255;
        } else if (format == Texture2D::E_PIXEL_RGBA4444) {
          out[0] = expand(v >> 12, 4), out[1] = expand((v >> 8) & 15, 4), out[2] = expand((v >> 4) & 15, 4),
          out[3] = expand(v & 15, 4);
        } else {
          // Five bits each of red, green and blue, then one of alpha: 0x0001 is opaque black.
          out[0] = expand(v >> 11, 5), out[1] = expand((v >> 6) & 31, 5), out[2] = expand((v >> 1) & 31, 5),
          out[3] = (v & 1) ? 255 : 0;
        }
      }
    }
  }
  // After this an A8 pixel holds its alpha in all four channels, its white having been scaled by
  // it.
  straight.premultiplyAlpha();
  return std::make_shared<Image>(std::move(straight));
}

}  // namespace zivo
