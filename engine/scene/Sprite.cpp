/*
 * Builds image nodes and turns their state into one quad per draw. Files become cached textures,
 * textures become frames, and initWithSpriteFrame hands the frame to setDisplayFrame, which copies
 * its texture and geometry into the sprite. Drawing reads those copies and not the frame, so
 * setTexture and setTextureRect can change the picture while the display frame stays the same. A
 * failed step makes the init answer false, which the create functions pass to finishCreate.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/DrawColor.h"
#include "engine/render/QuadDraw.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

Sprite* Sprite::create() {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& filename) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: no sprite frame named %s", frameName.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite::~Sprite() {
  releaseAndClear(m_displayFrame);
  releaseAndClear(m_texture);
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture) return false;
  return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !Sprite::init()) return false;
  setDisplayFrame(frame);
  return true;
}

// Swaps only the texture: the rect, content size and display frame stay as they are.
void Sprite::setTexture(Texture2D* texture) { assignRetained(m_texture, texture); }

// Drops the rotation and trim taken from an earlier frame, since a plain rect is its own untrimmed
// image; the texture stays.
void Sprite::setTextureRect(const Rect& rect) {
  m_textureRect = rect;
  m_rectRotated = false;
  m_unflippedOffset = Vec2();
  m_untrimmedSize = rect.size;
  setContentSize(rect.size);
}

// Null leaves the current picture in place. The content size is the untrimmed size, so animation
// frames trimmed differently from images of one size do not make the node change size.
void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  assignRetained(m_displayFrame, frame);
  setTexture(frame->getTexture());
  m_textureRect = frame->getRect();
  m_rectRotated = frame->isRotated();
  m_unflippedOffset = frame->getOffset();
  m_untrimmedSize = frame->getOriginalSize();
  setContentSize(frame->getOriginalSize());
}

// Compares texture and rect, not the frame object, so another frame cut from the same place also
// matches.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame && m_displayFrame && frame->getTexture() == m_texture && frame->getRect() == m_textureRect;
}

const std::string& Sprite::getFileName() const {
  // Static, so that the returned reference outlives the call.
  static const std::string none;
  return m_texture ? m_texture->getKey() : none;
}

bool Sprite::describeQuad(QuadDraw& quad) const {
  if (!m_texture) return false;
  quad.texture = m_texture->getImage();
  if (!quad.texture) return false;
  quad.source = m_textureRect;
  quad.rotated = m_rectRotated;
  quad.flipX = m_flipX;
  quad.flipY = m_flipY;
  // Flipping mirrors the trimmed picture inside the untrimmed box. Untrimmed width 100, rect width
  // 60 and offset 5 give x = 5 + 20 = 25, leaving 15 on the right; flipped, the offset is -5 and x
  // is 15.
  Vec2 offset(m_flipX ? -m_unflippedOffset.x : m_unflippedOffset.x,
              m_flipY ? -m_unflippedOffset.y : m_unflippedOffset.y);
  const Size& size = m_textureRect.size;
  quad.rect = Rect(offset.x + (m_untrimmedSize.width - size.width) / 2,
                   offset.y + (m_untrimmedSize.height - size.height) / 2, size.width, size.height);
  quad.color = DrawColor::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  quad.blend = m_blendFunc;
  return true;
}

void Sprite::draw(const AffineTransform& nodeToWorld) {
  if (!m_texture) return;
  Renderer* renderer = Director::getRenderer();
  // Comes before the drawing check, so a texture stays marked as used even when nothing is
  // painted.
  m_texture->markUsed(renderer->getTime());
  if (!renderer->isDrawing()) {
    renderer->countDraw();
    return;
  }
  drawQuad(*renderer, nodeToWorld);
}

void Sprite::drawQuad(Renderer& renderer, const AffineTransform& nodeToWorld) const {
  QuadDraw quad;
  if (describeQuad(quad)) {
    renderer.drawQuad(quad, nodeToWorld);
  } else {
    // A texture without an image still counts as a draw.
    renderer.countDraw();
  }
}

}  // namespace zivo
