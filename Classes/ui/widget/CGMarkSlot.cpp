/*
 * Puts one picture on a host node and takes it off again, with Set choosing between the two. While
 * a mark is held Add changes nothing, so another image or position needs a Remove first.
 */
#include "ui/widget/CGMarkSlot.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

zivo::Sprite* CGMarkSlot::Add(zivo::Node* host, const char* image, const zivo::Vec2& position, bool unscaled,
                              const std::string& name) {
  if (m_mark != nullptr) return nullptr;
  zivo::Sprite* mark = zivo::Sprite::create(image);
  if (mark == nullptr) return nullptr;
  mark->setPosition(position);
  // A host at scale 0.5 gives the mark scale 2, which cancels out to 1; a host at scale 0 is left
  // out to avoid dividing by zero.
  if (unscaled && host->getScale() != 0) mark->setScale(1 / host->getScale());
  mark->setName(name);
  host->addChild(mark);
  m_mark = mark;
  return mark;
}

void CGMarkSlot::Remove() {
  if (m_mark == nullptr) return;
  m_mark->removeFromParent();
  m_mark = nullptr;
}

zivo::Sprite* CGMarkSlot::Set(bool shown, zivo::Node* host, const char* image, const zivo::Vec2& position,
                              bool unscaled, const std::string& name) {
  if (shown) return Add(host, image, position, unscaled, name);
  Remove();
  return nullptr;
}
