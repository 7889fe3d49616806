/*
 * Keeps one tip panel for each pointer its callers pass in, replacing the old one on request, and
 * adds text lines to it.
 */
#include "collection/list/CGSelectTipPanel.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

void CGSelectTipPanel::Remove(zivo::Sprite*& panel) {
  if (panel != nullptr) panel->removeFromParentAndCleanup(true);
  // The caller's own pointer is cleared, so a second Remove does nothing.
  panel = nullptr;
}

zivo::Sprite* CGSelectTipPanel::Replace(zivo::Node* host, zivo::Sprite*& panel) {
  Remove(panel);
  panel = zivo::Sprite::create(kImage);
  if (panel == nullptr) return nullptr;
  panel->setPosition(kX, kY);
  panel->setName("infoPanel");
  host->addChild(panel);
  return panel;
}

zivo::LabelTTF* CGSelectTipPanel::AddLine(zivo::Sprite* panel, const std::string& text, float x) {
  // Accepts the null that Replace gives for a missing picture, so callers can chain the two.
  if (panel == nullptr) return nullptr;
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, "Thonburi", kFontSize);
  label->setHorizontalAlignment(zivo::E_ALIGN_LEFT);
  label->setAnchorPoint(zivo::Vec2(0, 0.5f));
  label->setPosition(x, kLineY);
  label->setColor(zivo::Color3B(51, 0, 0));
  panel->addChild(label);
  return label;
}
