/*
 * Puts the action buttons on the card pop-up each time it enters the stage and turns a tap into a
 * callback code. Each onEnter runs the card layer's own onEnter first, then hangs its buttons on
 * the dialog and moves or hides the share button. The buttons last for one stay:
 * CGDetailLayer::onExit removes whatever AddActionButton kept, so they are made here and not in
 * init. The handlers only pass a code to CallBack.
 */
#include "ui/detail/CGCardDetailVariants.h"

#include "ui/detail/CGDetailButtons.h"

namespace {
// Same height as the action buttons and left of the leftmost one at x 213, so the share button
// joins their row.
const zivo::Vec2 kSharePlace(56, 51);
}

// Of the two buttons only the change button goes to the tutorial. ListenTutorial accepts null, so
// a button that could not be made needs no check here.
void CGCardDetailDeckLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  ListenTutorial(AddActionButton("changeButton", CGDetailButtons::kChange, CGDetailButtons::kChangePressed,
                                 zivo::Vec2(213, 51), this, &CGCardDetailDeckLayer::onBtnChange));
  AddActionButton("removeButton", CGDetailButtons::kRemove, CGDetailButtons::kRemovePressed,
                  zivo::Vec2(426, 51), this, &CGCardDetailDeckLayer::onBtnRemove);
  MoveShareButton(kSharePlace);
}

void CGCardDetailDeckLayer::onBtnChange(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_CHANGE); }
void CGCardDetailDeckLayer::onBtnRemove(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_REMOVE); }

void CGCardDetailDeckSelectLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  ListenTutorial(AddActionButton("changeButton", CGDetailButtons::kPutOn, CGDetailButtons::kPutOnPressed,
                                 zivo::Vec2(320, 51), this, &CGCardDetailDeckSelectLayer::onBtnChange));
  MoveShareButton(kSharePlace);
}

// Answers 3, where the handler of the same name in CGCardDetailDeckLayer answers 1.
void CGCardDetailDeckSelectLayer::onBtnChange(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_PUT_ON); }

void CGCardDetailFirstSelectLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  AddActionButton("selectButton", "UI/CardDetail/xuanze1.png", "UI/CardDetail/xuanze2.png",
                  zivo::Vec2(320, 51), this, &CGCardDetailFirstSelectLayer::onBtnSelect);
  HideShareButton();
}

// E_SET has the same value 4, so a callback serving this pop-up and the card guide's can't tell
// them apart by code alone.
void CGCardDetailFirstSelectLayer::onBtnSelect(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_SELECT); }

void CGSonCardDetailLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  AddActionButton("removeButton", CGDetailButtons::kRemove, CGDetailButtons::kRemovePressed,
                  zivo::Vec2(320, 51), this, &CGSonCardDetailLayer::onBtnRemove);
  MoveShareButton(kSharePlace);
}

void CGSonCardDetailLayer::onBtnRemove(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_REMOVE); }

void CGCardGuideDetailLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  AddActionButton("setButton", "UI/CardGuide/btn_sltFac1.png", "UI/CardGuide/btn_sltFac2.png",
                  zivo::Vec2(320, 51), this, &CGCardGuideDetailLayer::onBtnSet);
  HideShareButton();
}

void CGCardGuideDetailLayer::onBtnSet(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_SET); }

void CGCardLockDetailLayer::onEnter() {
  CGCardDetailLayer::onEnter();
  // The pictures are picked once per entry: m_locked 0 gives the lock pair, any other value the
  // unlock pair.
  const CGDetailButtons::Pictures lock = CGDetailButtons::LockPictures(m_cardInfo.m_locked != 0);
  AddActionButton("lockButton", lock.normal, lock.pressed, zivo::Vec2(320, 51), this,
                  &CGCardLockDetailLayer::onBtnLock);
  MoveShareButton(kSharePlace);
}

// The code is 5 for locking and unlocking alike; the callback has to tell which from the card's
// lock state.
void CGCardLockDetailLayer::onBtnLock(zivo::Ref*, unsigned) { CallBack(CGDetailButtons::E_LOCK); }
