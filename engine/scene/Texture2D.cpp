/*
 * Keeps an image's size and format apart from its decoded pixels. The create functions record the
 * size, format and source: a file key, raw bytes or a shared image. getImage decodes on demand and
 * remembers the outcome in m_pixels or m_pixelsFailed. loseDeviceCopy sets m_lost, which blocks
 * getImage until reloadFromImageData or rebuildFromRawData clears it.
 */
#include "engine/scene/Texture2D.h"

#include <atomic>

#include "engine/base/Create.h"
#include "engine/platform/ImageInfo.h"
#include "engine/render/Image.h"
#include "engine/render/TexturePixels.h"

namespace zivo {

namespace {
std::atomic<Texture2D::PixelFormat> g_defaultFormat{Texture2D::E_PIXEL_RGBA8888};

bool isSixteenBit(Texture2D::PixelFormat format) {
  return format == Texture2D::E_PIXEL_RGB565 || format == Texture2D::E_PIXEL_RGBA4444 ||
         format == Texture2D::E_PIXEL_RGB5A1;
}
}  // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultFormat = format; }

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultFormat; }

size_t Texture2D::bytesPerPixel(PixelFormat format) {
  switch (format) {
    case E_PIXEL_RGBA8888:
      return 4;
    case E_PIXEL_RGB888:
      return 3;
    case E_PIXEL_A8:
      return 1;
    default:
      return 2;
  }
}

Texture2D* Texture2D::createWithImageData(const unsigned char* data, size_t size, const std::string& key) {
  auto* texture = new Texture2D();
  texture->m_key = key;
  return finishCreate(texture, texture->reloadFromImageData(data, size));
}

// Nothing changes until the bytes are recognised, so a failed reload leaves a lost texture lost.
// The format follows the present default, which may differ from the one at creation.
bool Texture2D::reloadFromImageData(const unsigned char* data, size_t size) {
  ImageInfo info;
  if (!ImageInfo::read(data, size, info)) return false;
  m_pixels.reset();
  m_pixelsFailed = false;
  m_lost = false;
  m_width = info.width;
  m_height = info.height;
  m_hasAlpha = info.hasAlpha;
  PixelFormat defaultFormat = g_defaultFormat;
  if (info.hasAlpha) {
    m_format = defaultFormat;
  } else {
    // Opaque images need no alpha bits: a default of RGBA4444 gives RGB565, one of RGBA8888 or A8
    // gives RGB888.
    m_format = isSixteenBit(defaultFormat) ? E_PIXEL_RGB565 : E_PIXEL_RGB888;
  }
  return true;
}

Texture2D* Texture2D::createWithData(const void* data, size_t size, PixelFormat format, int width, int height,
                                     const std::string& key) {
  if (!data || width < 1 || height < 1 || width > ImageInfo::kMaxSide || height > ImageInfo::kMaxSide)
    return nullptr;
  // Rows are tightly packed: 2 x 2 pixels of RGB565 need exactly 2 * 2 * 2 = 8 bytes. With both
  // sides at least 1, the stored bytes are not empty, which hasRawData relies on.
  if (size != static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel(format))
    return nullptr;
  auto* texture = new Texture2D();
  texture->m_width = width;
  texture->m_height = height;
  texture->m_format = format;
  texture->m_hasAlpha = format != E_PIXEL_RGB888 && format != E_PIXEL_RGB565;
  texture->m_key = key;
  const auto* bytes = static_cast<const unsigned char*>(data);
  texture->m_rawData.assign(bytes, bytes + size);
  return finishCreate(texture, true);
}

Texture2D* Texture2D::createWithImage(std::shared_ptr<Image> image, const std::string& key) {
  if (!image || image->isEmpty()) return nullptr;
  auto* texture = new Texture2D();
  texture->m_width = image->getWidth();
  texture->m_height = image->getHeight();
  texture->m_key = key;
  texture->m_pixels = std::move(image);
  texture->m_drawable = true;
  return finishCreate(texture, true);
}

void Texture2D::loseDeviceCopy() {
  // The shared picture is the only source of a drawn-into texture, so it is neither dropped nor
  // marked lost.
  if (m_drawable) return;
  m_pixels.reset();
  m_pixelsFailed = false;
  m_lost = true;
}

bool Texture2D::rebuildFromRawData() {
  if (!hasRawData()) return false;
  m_pixels.reset();
  m_pixelsFailed = false;
  m_lost = false;
  return true;
}

const Image* Texture2D::getImage() {
  if (m_lost) return nullptr;
  // A failed decode is remembered, so drawing does not try again until a reload, rebuild or loss
  // clears the flag.
  if (m_pixels || m_pixelsFailed) return m_pixels.get();
  m_pixels = hasRawData() ? TexturePixels::fromRaw(m_rawData, m_format, m_width, m_height)
                          : TexturePixels::fromFile(m_key, m_format);
  m_pixelsFailed = !m_pixels;
  return m_pixels.get();
}

}  // namespace zivo
