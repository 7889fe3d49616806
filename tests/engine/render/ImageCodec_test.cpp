/*
 * Encodes small generated pictures to PNG and JPEG in memory, then reads them back to check what
 * survives. PNG must return the same bytes, while JPEG may drift a little and comes back opaque.
 * The other tests cut, scramble or patch encoded bytes and expect a refusal that leaves the output
 * image empty. Decoding goes either straight through PngCodec or through
 * TexturePixels::decodeImageData, which takes PNG and JPEG bytes alike.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "engine/platform/ImageInfo.h"
#include "engine/render/Image.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TexturePixels.h"

namespace {

using zivo::Color4B;
using zivo::Image;

Image gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha alternates between 255 and 100, and red can exceed it: at (12, 0) of a 13 wide
      // picture red is 235 with alpha 100. A codec that premultiplied would alter such pixels.
      image.setPixel(x, y,
                     Color4B(static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                             90, static_cast<uint8_t>((x + y) % 2 ? 255 : 100)));
    }
  }
  return image;
}

TEST(ImageCodecTest, PngKeepsEveryByteOfStraightRgba) {
  Image original = gradient(13, 7);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(zivo::PngCodec::encode(original, bytes));
  zivo::ImageInfo info;
  ASSERT_TRUE(zivo::ImageInfo::read(bytes.data(), bytes.size(), info));
  EXPECT_EQ(info.width, 13);
  EXPECT_TRUE(info.hasAlpha);
  Image decoded;
  ASSERT_TRUE(zivo::PngCodec::decode(bytes.data(), bytes.size(), decoded));
  ASSERT_EQ(decoded.byteSize(), original.byteSize());
  EXPECT_EQ(std::vector<uint8_t>(decoded.data(), decoded.data() + decoded.byteSize()),
            std::vector<uint8_t>(original.data(), original.data() + original.byteSize()));
}

TEST(ImageCodecTest, JpegIsOpaqueAndClose) {
  Image original(16, 16, Color4B(200, 120, 40, 255));
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(zivo::JpegCodec::encode(original, bytes));
  Image decoded;
  ASSERT_TRUE(zivo::TexturePixels::decodeImageData(bytes.data(), bytes.size(), decoded));
  Color4B centre = decoded.pixel(8, 8);
  EXPECT_NEAR(centre.r, 200, 4);
  EXPECT_NEAR(centre.g, 120, 4);
  EXPECT_NEAR(centre.b, 40, 4);
  EXPECT_EQ(centre.a, 255);
}

TEST(ImageCodecTest, DamagedFilesFailCleanly) {
  std::vector<unsigned char> png, jpeg;
  ASSERT_TRUE(zivo::PngCodec::encode(gradient(20, 20), png));
  ASSERT_TRUE(zivo::JpegCodec::encode(gradient(20, 20), jpeg));
  // Nothing at all, a PNG cut just after its 33 bytes of signature and header, one without its
  // 12-byte end chunk and the 8 bytes before it, and the start of a JPEG.
  std::vector<std::vector<unsigned char>> damaged = {
      {},
      std::vector<unsigned char>(png.begin(), png.begin() + 40),
      std::vector<unsigned char>(png.begin(), png.end() - 20),
      std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 30),
  };
  std::vector<unsigned char> corrupt = png;
  // XOR with a nonzero value changes each byte touched; the header and the 12-byte end chunk stay
  // intact, so the damage lies between them.
  for (size_t i = 60; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
  damaged.push_back(corrupt);
  for (const auto& bytes : damaged) {
    Image out;
    EXPECT_FALSE(zivo::TexturePixels::decodeImageData(bytes.data(), bytes.size(), out)) << bytes.size();
    EXPECT_TRUE(out.isEmpty());
  }
}

TEST(ImageCodecTest, PicturesAboveThePixelLimitAreNotDecoded) {
  // A valid header of 5000 x 5000 pixels: its size may be read, its pixels are refused before allocation.
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(zivo::PngCodec::encode(Image(1, 1), bytes));
  // PNG stores width at offset 16 and height at 20, high byte first: 0x1388 is 5000.
  bytes[16] = 0, bytes[17] = 0, bytes[18] = 0x13, bytes[19] = 0x88;
  bytes[20] = 0, bytes[21] = 0, bytes[22] = 0x13, bytes[23] = 0x88;
  // The header's checksum over "IHDR" and its 13 bytes.
  uLong crc = crc32(0, bytes.data() + 12, 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  zivo::ImageInfo info;
  ASSERT_TRUE(zivo::ImageInfo::read(bytes.data(), bytes.size(), info));
  EXPECT_EQ(info.width, 5000);
  Image out;
  EXPECT_FALSE(zivo::PngCodec::decode(bytes.data(), bytes.size(), out));
  EXPECT_FALSE(Image::isAllowedSize(5000, 5000));
  EXPECT_TRUE(Image(5000, 5000).isEmpty());
}

}  // namespace
