#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace zivo {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  if (!sprite) return nullptr;
  auto* timer = new ProgressTimer();
  return finishCreate(timer, timer->initWithSprite(sprite));
}

ProgressTimer::~ProgressTimer() { releaseAndClear(m_sprite); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!sprite || !Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite) return;
  assignRetained(m_sprite, sprite);
  setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::draw(const AffineTransform& nodeToWorld) {
  if (m_percentage > 0 && m_sprite) m_sprite->draw(nodeToWorld);
}

}  // namespace zivo
