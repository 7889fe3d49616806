#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace zivo {

class Image;

// An image as the engine holds it: its pixel size and format. Textures made from raw pixels keep their
// bytes, so that they can be rebuilt after the graphics context is lost. The pixels themselves are decoded
// only when something draws the texture (getImage); they are the device's copy, which a lost graphics
// context takes away until the texture is rebuilt.
class Texture2D : public Ref {
 public:
  enum PixelFormat {
    E_PIXEL_RGBA8888,
    E_PIXEL_RGB888,
    E_PIXEL_RGB565,
    E_PIXEL_RGBA4444,
    E_PIXEL_RGB5A1,
    E_PIXEL_A8,
  };

  // The format of textures loaded from now on (images with alpha; opaque ones use RGB565 when the default
  // is a 16-bit format).
  static void setDefaultAlphaPixelFormat(PixelFormat format);
  static PixelFormat getDefaultAlphaPixelFormat();
  static size_t bytesPerPixel(PixelFormat format);

  // From an image file's bytes (PNG or JPEG); null when they are no readable image.
  static Texture2D* createWithImageData(const unsigned char* data, size_t size, const std::string& key);
  // From raw pixels of the given format; null when the byte count does not match the size.
  static Texture2D* createWithData(const void* data, size_t size, PixelFormat format, int width, int height,
                                   const std::string& key = "");

  // The pixels of a picture that is drawn into (a render texture's); the texture shares them.
  static Texture2D* createWithImage(std::shared_ptr<Image> image, const std::string& key = "");

  // Takes the size and format of the image again (after a context rebuild); false when the bytes are no
  // image. Decoded pixels are dropped and decoded again when next drawn.
  bool reloadFromImageData(const unsigned char* data, size_t size);
  // The graphics context is gone and the device's copy with it: nothing is drawn with the texture until it is
  // rebuilt. A drawn-into texture keeps its picture (its owner holds it).
  void loseDeviceCopy();
  bool isLost() const { return m_lost; }
  // Rebuilds a texture of raw pixels from the bytes it keeps (decoded again when next drawn); false for
  // others.

  bool rebuildFromRawData();

  // Premultiplied RGBA pixels to draw with, decoded on first use from the file (the key) or the raw bytes;
  // null when they cannot be had (logged once) or the texture is lost.
  const Image* getImage();
  // The picture of a texture made with createWithImage (null for others).
  Image* getDrawableImage() const { return m_drawable ? m_pixels.get() : nullptr; }

  int getPixelsWide() const { return m_width; }
  int getPixelsHigh() const { return m_height; }
  Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
  PixelFormat getPixelFormat() const { return m_format; }
  bool hasAlpha() const { return m_hasAlpha; }
  // The full path of the file, or the name given to raw data.
  const std::string& getKey() const { return m_key; }
  bool hasRawData() const { return !m_rawData.empty(); }
  const std::vector<unsigned char>& getRawData() const { return m_rawData; }

  // Seconds on the director's clock when the texture was last drawn or fetched from the cache.
  double getLastUseTime() const { return m_lastUseTime; }
  void markUsed(double time) { m_lastUseTime = time; }

 private:
  Texture2D() = default;

  int m_width = 0;
  int m_height = 0;
  PixelFormat m_format = E_PIXEL_RGBA8888;
  bool m_hasAlpha = true;
  std::string m_key;
  std::vector<unsigned char> m_rawData;
  double m_lastUseTime = 0;
  std::shared_ptr<Image> m_pixels;
  bool m_pixelsFailed = false;
  bool m_drawable = false;
  bool m_lost = false;
};

}  // namespace zivo
