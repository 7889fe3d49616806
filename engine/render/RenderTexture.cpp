/*
 * Keeps one block of pixels that is both drawn into and shown. Init makes an image and builds the
 * texture and the child sprite on it; begin wraps that image in a canvas and pushes it on the
 * renderer, so later visits draw there until end pops it. Whether drawing is under way is read
 * from m_canvas alone. Canvases stack, so textures begun inside one another must end innermost
 * first.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawColor.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace zivo {

namespace {
uint8_t channel(float value) {
  // Clamps before scaling, so the cast cannot wrap: 1.2 gives 255, -0.3 gives 0, and 0.5 gives
  // 127.5, rounded to 128.
  return static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, value)) * 255));
}

bool isSafeName(const std::string& name) {
  return !name.empty() && !FileUtils::isAbsolutePath(name) && !FileUtils::hasParentComponent(name);
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
  auto* texture = new RenderTexture();
  return finishCreate(texture, texture->initWithWidthAndHeight(width, height, format));
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
  if (m_canvas) end();
  releaseAndClear(m_sprite);
  releaseAndClear(m_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat) {
  if (!Node::init() || !Image::isAllowedSize(width, height)) {
    log("RenderTexture: no texture of %dx%d", width, height);
    return false;
  }
  m_image = std::make_shared<Image>(width, height);
  assignRetained(m_texture, Texture2D::createWithImage(m_image));
  assignRetained(m_sprite, Sprite::createWithTexture(m_texture));
  if (!m_texture || !m_sprite) return false;
  addChild(m_sprite);
  return true;
}

void RenderTexture::begin() {
  if (m_canvas) {
    log("RenderTexture: begin while already drawing");
    return;
  }
  // Flips y, as image rows run downwards: with a height of 100, world y 0 maps to 100, the bottom
  // edge, and y 100 to row 0.
  m_canvas = std::make_unique<Canvas>(
      *m_image, AffineTransform::make(1, 0, 0, -1, 0, static_cast<float>(m_image->getHeight())));
  Director::getInstance()->getRenderer()->pushCanvas(m_canvas.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::end() {
  if (!m_canvas) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (renderer->getCanvas() == m_canvas.get()) {
    renderer->popCanvas();
  } else {
    log("RenderTexture: end out of order");
  }
  m_canvas.reset();
}

void RenderTexture::clear(float r, float g, float b, float a) {
  // Fills the image directly, without a canvas; (1, 0, 0, 0.5) becomes alpha 128 with a
  // premultiplied red of 128.
  m_image->fill(DrawColor::premultiplied(Color3B(channel(r), channel(g), channel(b)), channel(a)));
}

const Image& RenderTexture::getImage() const { return *m_image; }

bool RenderTexture::saveToFile(const std::string& name) {
  return saveToFile(name, ImageFile::formatForName(name));
}

bool RenderTexture::saveToFile(const std::string& name, ImageFile::Format format) {
  // Checked before the name is joined to the writable path, which would hide a leading "/".
  if (!isSafeName(name)) {
    log("RenderTexture: refused to save as %s", name.c_str());
    return false;
  }
  return ImageFile::save(*m_image, FileUtils::getInstance()->getWritablePath() + name, format);
}

}  // namespace zivo
