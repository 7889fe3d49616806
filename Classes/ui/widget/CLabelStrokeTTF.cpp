/*
 * Makes outlines by stamping a node around a circle into a render texture. The label's own outline
 * becomes its sibling and is held in m_stroke, while a sprite's outline is left to the caller.
 * createStroke takes over the label's parent, position and visibility as they are at the call, so
 * the label should be added and placed first; later only visibility is passed on.
 */
#include "ui/widget/CLabelStrokeTTF.h"

#include <cmath>

#include "engine/base/BlendFunc.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace {

// Draws `node` `steps` times around a circle of `width` about `base` into a new texture of the node's size
// plus the width on every side, in the outline colour, blending additively; the node is restored after.
template <class DrawnNode>
zivo::RenderTexture* DrawAround(DrawnNode* node, int steps, float width, const zivo::Color3B& color,
                                uint8_t opacity) {
  const zivo::Size size = node->getContentSize();
  // The width is added on both sides and rounded up: a node of 100 x 30 with width 1.5 gets 103 x
  // 33.
  zivo::RenderTexture* texture =
      zivo::RenderTexture::create(static_cast<int>(std::ceil(size.width + 2 * width)),
                                  static_cast<int>(std::ceil(size.height + 2 * width)));
  if (texture == nullptr) return nullptr;
  const zivo::Vec2 position = node->getPosition();
  const zivo::Color3B oldColor = node->getColor();
  const uint8_t oldOpacity = node->getOpacity();
  const bool visible = node->isVisible();
  const zivo::BlendFunc blend = node->getBlendFunc();
  node->setColor(color);
  node->setOpacity(opacity);
  // A hidden node would draw nothing when visited, so it is shown for the passes.
  node->setVisible(true);
  node->setBlendFunc(zivo::BlendFunc::additive());
  const zivo::Vec2 anchor = node->getAnchorPoint();
  // The position refers to the anchor: for an unscaled node 100 wide with anchor 0.5 and width 2
  // it is 52, which leaves 2 free at the left edge.
  const zivo::Vec2 base(size.width * anchor.x + width, size.height * anchor.y + width);
  texture->begin();
  for (int i = 0; i < steps; ++i) {
    // With 24 steps the angle grows by 15 degrees: step 0 lies straight above the base, step 6 to
    // its right.
    const float a = static_cast<float>(i) * 360 / static_cast<float>(steps) * static_cast<float>(M_PI) / 180;
    node->setPosition(base.x + std::sin(a) * width, base.y + std::cos(a) * width);
    node->visit();
  }
  texture->end();
  node->setPosition(position);
  node->setColor(oldColor);
  node->setBlendFunc(blend);
  node->setVisible(visible);
  node->setOpacity(oldOpacity);
  return texture;
}

}  // namespace

CLabelStrokeTTF* CLabelStrokeTTF::create(const std::string& text, const std::string& fontName,
                                         float fontSize) {
  auto* label = new CLabelStrokeTTF();
  return zivo::finishCreate(label, label->initWithString(text, fontName, fontSize, zivo::Size(),
                                                         zivo::E_ALIGN_CENTER, zivo::E_VALIGN_TOP));
}

CLabelStrokeTTF::~CLabelStrokeTTF() = default;

zivo::RenderTexture* CLabelStrokeTTF::createStroke(float width, const zivo::Color3B& color, uint8_t opacity) {
  // The old outline has to leave its parent before the pointer is dropped, or it would stay on
  // display beside the new one. If drawing then fails, the label has no outline.
  if (m_stroke && m_stroke->getParent() != nullptr) m_stroke->removeFromParent();
  m_stroke = nullptr;
  zivo::RenderTexture* stroke = DrawAround(this, kLabelSteps, width, color, opacity);
  if (stroke == nullptr) return nullptr;
  stroke->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
  stroke->setPosition(getPosition());
  stroke->setVisible(isVisible());
  stroke->setName("stroke");
  // Without a parent the outline is held but not displayed.
  if (getParent() != nullptr) getParent()->addChild(stroke, getZOrder() - 1);
  m_stroke = stroke;
  return stroke;
}

zivo::RenderTexture* CLabelStrokeTTF::createSpriteStroke(zivo::Sprite* sprite, float width,
                                                         const zivo::Color3B& color, uint8_t opacity) {
  if (sprite == nullptr) return nullptr;
  zivo::RenderTexture* stroke = DrawAround(sprite, kSpriteSteps, width, color, opacity);
  if (stroke == nullptr) return nullptr;
  const zivo::Size size = stroke->getSprite() ? stroke->getSprite()->getContentSize() : zivo::Size();
  stroke->setPosition(sprite->getPosition() + zivo::Vec2(size.width / 2, size.height / 2));
  return stroke;
}

void CLabelStrokeTTF::setVisible(bool visible) {
  LabelTTF::setVisible(visible);
  if (m_stroke) m_stroke->setVisible(visible);
}
