/*
 * Draws a small count on a badge picture and manages the badge's life for its owner. Show is the
 * entry point for a changing count: it creates, updates or removes the badge through the caller's
 * pointer.
 */
#include "ui/widget/CGNumberBadge.h"

#include "engine/base/Create.h"
#include "engine/scene/LabelBMFont.h"

const zivo::Color3B CGNumberBadge::kColor(234, 240, 196);

std::string CGNumberBadge::Text(int count) {
  if (count < 1) return "";
  return count >= 10 ? "N" : std::to_string(count);
}

CGNumberBadge* CGNumberBadge::create(int count, float labelScale) {
  auto* badge = new CGNumberBadge();
  return zivo::finishCreate(badge, badge->init(count, labelScale));
}

bool CGNumberBadge::init(int count, float labelScale) {
  if (!initWithFile(kImage)) return false;
  // The scale must be stored first, since SetCount applies it to each label it makes.
  m_labelScale = labelScale;
  SetCount(count);
  return true;
}

void CGNumberBadge::SetCount(int count) {
  if (m_label) {
    m_label->removeFromParent();
    m_label = nullptr;
  }
  zivo::LabelBMFont* label = zivo::LabelBMFont::create(Text(count), kFont);
  if (!label) return;
  label->setPosition(kLabelX, kLabelY);
  label->setScale(m_labelScale);
  label->setColor(kColor);
  label->setName("badgeNumber");
  addChild(label);
  m_label = label;
}

void CGNumberBadge::Show(CGNumberBadge*& badge, zivo::Node* parent, int count, const zivo::Vec2& position,
                         float labelScale, const char* name) {
  // Position, scale and name count only when the badge is made; later calls change just the
  // number. The caller's pointer must be null or point to a living badge, so it has to be cleared
  // if the badge goes away by other means.
  if (count < 1) {
    if (badge) badge->removeFromParent();
    badge = nullptr;
    return;
  }
  if (badge) {
    badge->SetCount(count);
    return;
  }
  if (!parent || !(badge = create(count, labelScale))) return;
  badge->setAnchorPoint(zivo::Vec2(0, 0));
  badge->setPosition(position);
  badge->setName(name);
  parent->addChild(badge);
}
