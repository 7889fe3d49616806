/*
 * Shows a level as two images side by side, a fixed tag and a picture chosen by number. init
 * builds both, and changeLevel then reloads the second in place, so it needs an init that
 * succeeded.
 */
#include "ui/widget/CardVipLevelSprite.h"

#include "common/CGTextFormatter.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

CardVipLevelSprite* CardVipLevelSprite::create(int level) {
  auto* tag = new CardVipLevelSprite();
  return zivo::finishCreate(tag, tag->init(level));
}

bool CardVipLevelSprite::init(int level) {
  if (!Control::init()) return false;
  m_tag = zivo::Sprite::create(kTagImage);
  m_levelImage = zivo::Sprite::create(CGTextFormatter::Format(kLevelImageFormat, level));
  // Either image missing fails the creation before a child is added.
  if (m_tag == nullptr || m_levelImage == nullptr) return false;
  m_tag->setAnchorPoint(zivo::Vec2(0, 0));
  m_tag->setPosition(0, 1);
  m_tag->setName("tag");
  addChild(m_tag);
  m_levelImage->setAnchorPoint(zivo::Vec2(0, 0));
  m_levelImage->setPosition(70, 0);
  m_levelImage->setName("level");
  addChild(m_levelImage);
  m_level = level;
  return true;
}

void CardVipLevelSprite::changeLevel(int level) {
  if (level == m_level) return;
  if (m_levelImage->initWithFile(CGTextFormatter::Format(kLevelImageFormat, level))) {
    // Same anchor and offset as in init, keeping the new picture beside the tag.
    m_levelImage->setAnchorPoint(zivo::Vec2(0, 0));
    m_levelImage->setPosition(70, 0);
  }
  m_level = level;
}
