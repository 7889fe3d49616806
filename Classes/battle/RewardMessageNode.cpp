/*
 * Gives the pop-up nodes their shared building blocks: a picture, a label or an animated layout,
 * placed on the node or on a given parent. Each helper returns null when its object cannot be
 * made, so callers check the result before changing it.
 */
#include "battle/RewardMessageNode.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

const zivo::Color3B RewardMessageNode::kDarkLabel{51, 1, 1};
const zivo::Color3B RewardMessageNode::kBrownLabel{80, 45, 5};

zivo::Sprite* RewardMessageNode::AddPicture(const std::string& file, const zivo::Vec2& place,
                                            zivo::Node* parent) {
  zivo::Sprite* sprite = zivo::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(place);
  (parent ? parent : this)->addChild(sprite);
  return sprite;
}

zivo::LabelTTF* RewardMessageNode::AddLabel(const std::string& text, float size, const zivo::Color3B& colour,
                                            const zivo::Vec2& place, zivo::Node* parent) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, kFont, size);
  if (!label) return nullptr;
  label->setColor(colour);
  label->setPosition(place);
  (parent ? parent : this)->addChild(label);
  return label;
}

// When done is given, it runs either inside this call, if the layout or its animation is missing,
// or later on completion. Callers must therefore set their state before calling, as done may
// already have changed it by the time this returns.
zivo::Node* RewardMessageNode::AddLayout(const char* path, const std::vector<CGCCBRegistration>& names,
                                         const zivo::Vec2& place, zivo::Node* parent, int zOrder,
                                         void (RewardMessageNode::*done)()) {
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(path, this, names);
  if (!read.root) {
    // A missing layout must not hold the queue: its end follows at once.
    if (done) (this->*done)();
    return nullptr;
  }
  read.root->setPosition(place);
  (parent ? parent : this)->addChild(read.root, zOrder);
  if (read.animation) {
    m_animations.emplace_back(read.animation);
    // The callback captures this node, whose m_animations also holds the manager.
    if (done) read.animation->setCompletionCallback([this, done] { (this->*done)(); });
  } else if (done) {
    (this->*done)();
  }
  return read.root;
}
