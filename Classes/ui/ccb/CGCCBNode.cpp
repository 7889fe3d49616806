/*
 * Spreads a layout fade over a placeholder according to its fade rule, and swaps the one content
 * child that the rule may refer to.
 */
#include "ui/ccb/CGCCBNode.h"

#include "common/GameCommon.h"

void CGCCBNode::setOpacity(uint8_t opacity) {
  if (m_fade != E_FADE_CONTENT) zivo::Sprite::setOpacity(opacity);
  switch (m_fade) {
    case E_FADE_CONTENT:
    case E_FADE_OWN_AND_CONTENT:
      if (m_content != nullptr) m_content->setOpacity(opacity);
      break;
    case E_FADE_OWN_AND_CHILDREN:
      for (zivo::Node* child : getChildren()) child->setOpacity(opacity);
      break;
    case E_FADE_OWN:
      break;
  }
}

zivo::Node* CGCCBNode::SetContent(zivo::Node* content, const zivo::Vec2& position) {
  if (content == nullptr) return nullptr;
  // A null argument has already returned, so the old content is only removed when there is a
  // replacement, and m_content then follows the new child.
  if (m_content != nullptr) m_content->removeFromParent();
  content->setPosition(position);
  addChild(content);
  m_content = content;
  return content;
}

zivo::Sprite* CGCCBNode::SetPicture(const std::string& path, const zivo::Vec2& position) {
  zivo::Sprite* picture = zivo::Sprite::create(path);
  if (picture == nullptr) {
    GameCommon::GameLog("layout node: no picture %s", path.c_str());
    return nullptr;
  }
  SetContent(picture, position);
  return picture;
}
