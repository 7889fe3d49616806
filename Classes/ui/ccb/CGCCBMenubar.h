#pragma once

#include "ui/ccb/CGCCBAnchorNode.h"

// The slots of the menu bar being built (the player model's m_menubarAnimation), or null (logged) when none
// is.
CGLayoutAnchors* CGCCBMenubarAnchors();

// A placeholder of the menu bar's layout ("barBtn_1" .. "barBtn_6"): stores itself in slot `Slot` of the
// menu bar being built.
template <class Derived, int Slot>
class CGCCBMenubarSlot : public CGCCBNodeFor<Derived, CGCCBAnchorNode> {
 public:
  static constexpr int kSlot = Slot;

  bool init() override {
    if (!CGCCBAnchorNode::init()) return false;
    this->StoreIn(CGCCBMenubarAnchors(), Slot);
    return true;
  }
};

class CGCCBMenubar1 : public CGCCBMenubarSlot<CGCCBMenubar1, 1> {};
class CGCCBMenubar2 : public CGCCBMenubarSlot<CGCCBMenubar2, 2> {};
class CGCCBMenubar3 : public CGCCBMenubarSlot<CGCCBMenubar3, 3> {};
class CGCCBMenubar4 : public CGCCBMenubarSlot<CGCCBMenubar4, 4> {};
class CGCCBMenubar5 : public CGCCBMenubarSlot<CGCCBMenubar5, 5> {};
class CGCCBMenubar6 : public CGCCBMenubarSlot<CGCCBMenubar6, 6> {};
