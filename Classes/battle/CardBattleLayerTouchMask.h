#pragma once

#include "engine/scene/Layer.h"

// Holds the battle screen's own touches while the start and end effects play: takes every touch at
// priority -10, so only handlers served before it (pop-ups, message boxes) still get touches.
class CardBattleLayerTouchMask : public zivo::Layer {
 public:
  static constexpr int kTouchPriority = -10;

  static CardBattleLayerTouchMask* create();
  bool init() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

 protected:
  CardBattleLayerTouchMask() = default;
};
