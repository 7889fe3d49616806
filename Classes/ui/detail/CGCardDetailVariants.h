#pragma once

#include "ui/detail/CGCardDetailLayer.h"

// The card detail pop-ups with action buttons. Each button calls the callback with its code; the opener
// decides what the action means and closes the pop-up. Button names: "changeButton", "removeButton",
// "selectButton", "setButton", "lockButton".

// Lineup slot: change (1) and remove (2); the share button moves to (56, 51).
class CGCardDetailDeckLayer : public CGCardDetailLayer {
 public:
  static CGCardDetailDeckLayer* create() { return Make<CGCardDetailDeckLayer>(); }
  void onEnter() override;
  void onBtnChange(zivo::Ref* sender, unsigned event);
  void onBtnRemove(zivo::Ref* sender, unsigned event);
};

// Lineup choice: put on (3).
class CGCardDetailDeckSelectLayer : public CGCardDetailLayer {
 public:
  static CGCardDetailDeckSelectLayer* create() { return Make<CGCardDetailDeckSelectLayer>(); }
  void onEnter() override;
  void onBtnChange(zivo::Ref* sender, unsigned event);
};

// Starter card choice: select (4); no share button.
class CGCardDetailFirstSelectLayer : public CGCardDetailLayer {
 public:
  static CGCardDetailFirstSelectLayer* create() { return Make<CGCardDetailFirstSelectLayer>(); }
  void onEnter() override;
  void onBtnSelect(zivo::Ref* sender, unsigned event);
};

// A material card of growth or composition: remove (2).
class CGSonCardDetailLayer : public CGCardDetailLayer {
 public:
  static CGSonCardDetailLayer* create() { return Make<CGSonCardDetailLayer>(); }
  void onEnter() override;
  void onBtnRemove(zivo::Ref* sender, unsigned event);
};

// Card guide: set as the faction's face (4); no share button.
class CGCardGuideDetailLayer : public CGCardDetailLayer {
 public:
  static CGCardGuideDetailLayer* create() { return Make<CGCardGuideDetailLayer>(); }
  void onEnter() override;
  void onBtnSet(zivo::Ref* sender, unsigned event);
};

// Lock or unlock (5), the pictures by the card's lock state.
class CGCardLockDetailLayer : public CGCardDetailLayer {
 public:
  static CGCardLockDetailLayer* create() { return Make<CGCardLockDetailLayer>(); }
  void onEnter() override;
  void onBtnLock(zivo::Ref* sender, unsigned event);
};
