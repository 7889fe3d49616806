#include "engine/scene/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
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

void Sprite::setTexture(Texture2D* texture) { assignRetained(m_texture, texture); }

void Sprite::setTextureRect(const Rect& rect) {
  m_textureRect = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  assignRetained(m_displayFrame, frame);
  setTexture(frame->getTexture());
  m_textureRect = frame->getRect();
  setContentSize(frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame && m_displayFrame && frame->getTexture() == m_texture && frame->getRect() == m_textureRect;
}

const std::string& Sprite::getFileName() const {
  static const std::string none;
  return m_texture ? m_texture->getKey() : none;
}

void Sprite::draw(const AffineTransform&) {
  if (!m_texture) return;
  m_texture->markUsed(Director::getInstance()->getTotalTime());
  Director::getInstance()->getRenderer()->countDraw();
}

}  // namespace zivo
