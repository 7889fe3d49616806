#pragma once

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/layout/StandardNodeLoaders.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGMenubarAnimation.h"

// The placeholders of the menu bar's layout: when the reader makes one, it stores itself as slot `Slot` of
// the menu bar being built (the player model's m_menubarAnimation).
template <int Slot>
class CGCCBMenubar : public zivo::Sprite {
 public:
  static CGCCBMenubar* create() {
    auto* node = new CGCCBMenubar();
    return zivo::finishCreate(node, node->init());
  }
  bool init() override {
    if (!zivo::Sprite::init()) return false;
    if (CGMenubarAnimation* bar = CGPlayerClientInfoManager::Instance()->m_menubarAnimation)
      bar->SetSlot(Slot, this);
    return true;
  }

 private:
  CGCCBMenubar() = default;
};

using CGCCBMenubar1 = CGCCBMenubar<1>;
using CGCCBMenubar2 = CGCCBMenubar<2>;
using CGCCBMenubar3 = CGCCBMenubar<3>;
using CGCCBMenubar4 = CGCCBMenubar<4>;
using CGCCBMenubar5 = CGCCBMenubar<5>;
using CGCCBMenubar6 = CGCCBMenubar<6>;
class CGCCBMenubar1Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar1Loader, CGCCBMenubar1, zivo::SpriteLoader> {};
class CGCCBMenubar2Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar2Loader, CGCCBMenubar2, zivo::SpriteLoader> {};
class CGCCBMenubar3Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar3Loader, CGCCBMenubar3, zivo::SpriteLoader> {};
class CGCCBMenubar4Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar4Loader, CGCCBMenubar4, zivo::SpriteLoader> {};
class CGCCBMenubar5Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar5Loader, CGCCBMenubar5, zivo::SpriteLoader> {};
class CGCCBMenubar6Loader
    : public zivo::NodeLoaderFor<CGCCBMenubar6Loader, CGCCBMenubar6, zivo::SpriteLoader> {};
