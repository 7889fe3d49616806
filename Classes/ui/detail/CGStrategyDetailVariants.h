#pragma once

#include "ui/detail/CGStrategyDetailLayer.h"

// The strategy detail pop-ups with action buttons (codes as the card detail's) and the piece detail. Button
// names: "changeButton", "removeButton", "lockButton".

// Lineup slot: change (1) and remove (2).
class CGStrategyDetailDeckLayer : public CGStrategyDetailLayer {
 public:
  static CGStrategyDetailDeckLayer* create() { return Make<CGStrategyDetailDeckLayer>(); }
  void onEnter() override;
  void onBtnChange(zivo::Ref* sender, unsigned event);
  void onBtnRemove(zivo::Ref* sender, unsigned event);
};

// Lineup choice: put on (3).
class CGStrategyDetailDeckSelectLayer : public CGStrategyDetailLayer {
 public:
  static CGStrategyDetailDeckSelectLayer* create() { return Make<CGStrategyDetailDeckSelectLayer>(); }
  void onEnter() override;
  void onBtnChange(zivo::Ref* sender, unsigned event);
};

// A material strategy of growth: remove (2).
class CGSonStrategyDetailLayer : public CGStrategyDetailLayer {
 public:
  static CGSonStrategyDetailLayer* create() { return Make<CGSonStrategyDetailLayer>(); }
  void onEnter() override;
  void onBtnRemove(zivo::Ref* sender, unsigned event);
};

// Lock or unlock (5), the pictures by the strategy's lock state.
class CGStrategyLockDetailLayer : public CGStrategyDetailLayer {
 public:
  static CGStrategyLockDetailLayer* create() { return Make<CGStrategyLockDetailLayer>(); }
  void onEnter() override;
  void onBtnLock(zivo::Ref* sender, unsigned event);
};

// A strategy piece: the picture and the description at level 1 only.
class CGStrategyPieceDetailLayer : public CGStrategyDetailLayer {
 public:
  static CGStrategyPieceDetailLayer* create() { return Make<CGStrategyPieceDetailLayer>(); }
  void initDetail() override;
};
