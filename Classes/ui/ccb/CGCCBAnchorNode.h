#pragma once

#include "ui/ccb/CGCCBNode.h"
#include "ui/ccb/CGLayoutAnchors.h"

// A placeholder that stores itself in an anchor slot of the screen or menu bar that reads its layout
// (CGLayoutAnchors); its slot empties when the node goes.
class CGCCBAnchorNode : public CGCCBNode {
 public:
  ~CGCCBAnchorNode() override;
  // The slots the node is stored in, or null (none, or they were cleared).
  const CGLayoutAnchors* GetAnchors() const { return m_anchors; }
  int GetSlot() const { return m_slot; }

  // The anchor slots of the screen with that id (LoginScene::GetLayer), or null (logged) when there is no
  // root scene or the screen has none. GetLayer makes a screen on its first request, so a screen reads its
  // anchor layouts once it exists (when it enters the stage), never from its own init.
  static CGLayoutAnchors* ScreenAnchors(int screenId);

 protected:
  using CGCCBNode::CGCCBNode;
  // Stores the node in `slot` of `anchors`; null anchors or a slot out of range store nothing (logged).
  void StoreIn(CGLayoutAnchors* anchors, int slot);

 private:
  friend class CGLayoutAnchors;
  void Unbind();

  CGLayoutAnchors* m_anchors = nullptr;
  int m_slot = 0;
};

// An anchor of screen `ScreenId`, slot `Slot`.
template <class Derived, int ScreenId, int Slot, CGCCBNode::Fade FadeRule = CGCCBNode::E_FADE_OWN>
class CGCCBScreenAnchor : public CGCCBNodeFor<Derived, CGCCBAnchorNode> {
 public:
  static constexpr int kScreenId = ScreenId;
  static constexpr int kSlot = Slot;

  CGCCBScreenAnchor() : CGCCBNodeFor<Derived, CGCCBAnchorNode>(FadeRule) {}
  bool init() override {
    if (!CGCCBAnchorNode::init()) return false;
    this->StoreIn(CGCCBAnchorNode::ScreenAnchors(ScreenId), Slot);
    return true;
  }
};
