/*
 * Adds a change and a remove button to the inscription pop-up on each entry and answers taps with
 * codes 1 and 2. The inherited onExit removes both, so every entry builds a new pair.
 */
#include "ui/detail/CGInscriptionBlessDetailLayer.h"

#include "ui/detail/CGDetailButtons.h"

void CGInscriptionBlessDetailLayer::onEnter() {
  CGInscriptionDetailLayer::onEnter();
  AddActionButton("changeButton", CGDetailButtons::kChange, CGDetailButtons::kChangePressed,
                  zivo::Vec2(213, 51), this, &CGInscriptionBlessDetailLayer::onBtnChange);
  AddActionButton("removeButton", CGDetailButtons::kRemove, CGDetailButtons::kRemovePressed,
                  zivo::Vec2(426, 51), this, &CGInscriptionBlessDetailLayer::onBtnRemove);
}

void CGInscriptionBlessDetailLayer::onBtnChange(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_CHANGE); }
void CGInscriptionBlessDetailLayer::onBtnRemove(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_REMOVE); }
