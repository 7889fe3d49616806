#pragma once

#include "ui/ccb/CGLayoutAnchors.h"

namespace zivo {
class Layer;
class Node;
class Ref;
class ScrollView;
}  // namespace zivo
class CGControlButton;

// The bottom menu bar of the menu screens: up to six wide bar buttons in a vertical list that slides in (the
// layout "ccbPic/ccbPic/eft_bar_btn.ccbi") and scrolls when it is taller than its view. The layout's six
// placeholders ("barBtn_1" .. "barBtn_6", CGCCBMenubar1 .. 6) become the slots the screen puts its buttons
// in. A screen owns one, calls Init when it enters the stage and Release when it leaves.
//
//   m_menubar.Init(this, 640, 590);
//   m_menubar.AddBarButton(1, "UI/txtBtn/txtBtn_shezhi.png", this, &CGMenuLayer::onClickConfig);
class CGMenubarAnimation {
 public:
  static constexpr int kSlotCount = 6;
  static constexpr const char* kLayout = "ccbPic/ccbPic/eft_bar_btn.ccbi";
  static constexpr float kWidth = 640;
  static constexpr float kViewY = 174;
  static constexpr const char* kBarNormal = "UI/Common/BarBtn1.png";
  static constexpr const char* kBarPressed = "UI/Common/BarBtn2.png";
  static constexpr const char* kBarDisabled = "UI/Common/BarBtn3.png";

  CGMenubarAnimation() : m_slots(kSlotCount) {}
  // Stops the player model pointing at a bar that is gone.
  ~CGMenubarAnimation();
  CGMenubarAnimation(const CGMenubarAnimation&) = delete;
  CGMenubarAnimation& operator=(const CGMenubarAnimation&) = delete;

  // Builds the bar on the layer: a view of 640 x viewHeight at (0, 174) onto a list of the larger of the
  // two heights, showing its top first (scrolling off when the list fits). Answers 1.
  int Init(zivo::Layer* layer, int contentHeight, int viewHeight);
  // Removes the bar from the layer and forgets the slots.
  void Release();

  // Slot 1..6: the layout's placeholder, or null (before Init, after Release, missing in the layout, or gone
  // with it).
  zivo::Node* GetSlot(int slot) const { return m_slots.Get(slot); }
  // Where the placeholders store themselves while the layout is read.
  CGLayoutAnchors& GetSlots() { return m_slots; }
  zivo::ScrollView* GetScrollView() const { return m_scrollView; }
  zivo::Node* GetRoot() const { return m_root; }

  // A bar button in the slot: the bar pictures, no background adjustment, no zoom, a drag scrolls the list
  // instead of clicking; the caption picture at (275, 55) in it; `handler` on touch up inside. Null when the
  // slot is missing or the button cannot be made.
  template <class T>
  CGControlButton* AddBarButton(int slot, const char* caption, T* target,
                                void (T::*handler)(zivo::Ref*, unsigned)) {
    return AddBarButton(slot, caption, static_cast<zivo::Ref*>(target),
                        static_cast<void (zivo::Ref::*)(zivo::Ref*, unsigned)>(handler));
  }
  CGControlButton* AddBarButton(int slot, const char* caption, zivo::Ref* target,
                                void (zivo::Ref::*handler)(zivo::Ref*, unsigned));

 private:
  zivo::ScrollView* m_scrollView = nullptr;
  CGLayoutAnchors m_slots;
  zivo::Node* m_root = nullptr;
};
