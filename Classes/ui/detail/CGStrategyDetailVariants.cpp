/*
 * Puts action buttons on the strategy detail pop-up and passes presses on as codes. The base
 * onEnter runs first, then the buttons are made for that entry; a press runs its onBtn method,
 * which hands one CGDetailButtons code to CallBack. The piece variant adds no button and replaces
 * the detail content instead.
 */
#include "ui/detail/CGStrategyDetailVariants.h"

#include "ui/detail/CGDetailButtons.h"

void CGStrategyDetailDeckLayer::onEnter() {
  CGStrategyDetailLayer::onEnter();
  AddActionButton("changeButton", CGDetailButtons::kChange, CGDetailButtons::kChangePressed,
                  zivo::Vec2(213, 51), this, &CGStrategyDetailDeckLayer::onBtnChange);
  AddActionButton("removeButton", CGDetailButtons::kRemove, CGDetailButtons::kRemovePressed,
                  zivo::Vec2(426, 51), this, &CGStrategyDetailDeckLayer::onBtnRemove);
}

void CGStrategyDetailDeckLayer::onBtnChange(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_CHANGE); }
void CGStrategyDetailDeckLayer::onBtnRemove(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_REMOVE); }

void CGStrategyDetailDeckSelectLayer::onEnter() {
  CGStrategyDetailLayer::onEnter();
  ListenTutorial(AddActionButton("changeButton", CGDetailButtons::kPutOn, CGDetailButtons::kPutOnPressed,
                                 zivo::Vec2(320, 51), this, &CGStrategyDetailDeckSelectLayer::onBtnChange));
}

// The name says change, but the code sent is E_PUT_ON.
void CGStrategyDetailDeckSelectLayer::onBtnChange(zivo::Ref*, unsigned) {
  CallBack(CGDetailButtons::E_PUT_ON);
}

void CGSonStrategyDetailLayer::onEnter() {
  CGStrategyDetailLayer::onEnter();
  AddActionButton("removeButton", CGDetailButtons::kRemove, CGDetailButtons::kRemovePressed,
                  zivo::Vec2(426, 51), this, &CGSonStrategyDetailLayer::onBtnRemove);
}

void CGSonStrategyDetailLayer::onBtnRemove(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_REMOVE); }

void CGStrategyLockDetailLayer::onEnter() {
  CGStrategyDetailLayer::onEnter();
  // The pictures follow the copy taken by setParam, so a lock state changed later shows only after
  // a new setParam and entry.
  const CGDetailButtons::Pictures lock = CGDetailButtons::LockPictures(m_detailStrategy.m_locked != 0);
  AddActionButton("lockButton", lock.normal, lock.pressed, zivo::Vec2(320, 79), this,
                  &CGStrategyLockDetailLayer::onBtnLock);
}

void CGStrategyLockDetailLayer::onBtnLock(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_LOCK); }

// The base initDetail is not called, so no level or experience bar is made. The node is reset
// first because AddDescription puts its text into it.
void CGStrategyPieceDetailLayer::initDetail() {
  ResetNode(m_detailNode, "detail");
  AddDescription(1);
}
