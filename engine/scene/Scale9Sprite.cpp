#include "engine/scene/Scale9Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"

namespace zivo {

Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
  return createWithSpriteFrame(SpriteFrame::create(filename), Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
  bool wholeImage = rect.size.width <= 0 || rect.size.height <= 0;
  return createWithSpriteFrame(
      wholeImage ? SpriteFrame::create(filename) : SpriteFrame::create(filename, rect), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& filename) {
  return createWithSpriteFrame(SpriteFrame::create(filename), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
  if (!frame) log("Scale9Sprite: no sprite frame named %s", frameName.c_str());
  return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() { releaseAndClear(m_frame); }

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame || !Scale9Sprite::init()) return false;
  setSpriteFrame(frame);
  setCapInsets(capInsets);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  assignRetained(m_frame, frame);
  m_originalSize = frame->getOriginalSize();
  setContentSize(m_originalSize);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
  if (insets.size.width > 0 && insets.size.height > 0) {
    m_capInsets = insets;
  } else {
    m_capInsets = Rect(m_originalSize.width / 3, m_originalSize.height / 3, m_originalSize.width / 3,
                       m_originalSize.height / 3);
  }
}

void Scale9Sprite::draw(const AffineTransform&) {
  if (!m_frame) return;
  m_frame->getTexture()->markUsed(Director::getInstance()->getTotalTime());
  Director::getInstance()->getRenderer()->countDraw();
}

}  // namespace zivo
