#pragma once

#include <string>

#include "core/app/Zivo2dPtr.h"
#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "ui/ccb/CGCCBLayouts.h"

namespace zivo {
class LabelTTF;
class Sprite;
}  // namespace zivo

// One pop-up of the result queue (RewardMessageLayer). The layer calls startMoveIn when the node starts to
// slide in and startMoveOut when it starts to slide out; a node with an animation of its own runs it from
// endMoveIn. A tap may end the node only while it is ready.
class RewardMessageNode : public zivo::Node {
 public:
  static constexpr float kMoveInWait = 0.35f;
  static const zivo::Color3B kDarkLabel;
  static const zivo::Color3B kBrownLabel;
  static constexpr const char* kFont = "Thonburi";
  static constexpr const char* kStampLayout = "ccbPic/ccbPic/eft_stp.ccbi";

  virtual void startMoveIn() {}
  virtual void endMoveIn(float) {}
  virtual void startMoveOut() {}
  bool IsReady() const { return m_bReady; }

 protected:
  RewardMessageNode() = default;
  // Helpers of the family: a picture or a label at a point (of this node unless a parent is given).
  zivo::Sprite* AddPicture(const std::string& file, const zivo::Vec2& place, zivo::Node* parent = nullptr);
  zivo::LabelTTF* AddLabel(const std::string& text, float size, const zivo::Color3B& colour,
                           const zivo::Vec2& place, zivo::Node* parent = nullptr);
  // Reads a layout with one custom name into `parent` at `place`; its completion runs `done` when given.
  zivo::Node* AddLayout(const char* path, const std::vector<CGCCBRegistration>& names,
                        const zivo::Vec2& place, zivo::Node* parent, int zOrder,
                        void (RewardMessageNode::*done)());
  // The text of a key formatted with the arguments, at most 127 characters.
  template <class... Args>
  static std::string Text(const char* key, const Args&... args);

  bool m_bReady = true;
  // The layouts' animations stay alive while their nodes play.
  std::vector<Zivo2dPtr<zivo::LayoutAnimationManager>> m_animations;
};

#include "common/CGTextFormatter.h"
#include "ui/text/TextString.h"

template <class... Args>
std::string RewardMessageNode::Text(const char* key, const Args&... args) {
  std::string text = CGTextFormatter::Format(TextString::GetTextString(key), args...);
  if (text.size() > 127) text.resize(127);
  return text;
}
