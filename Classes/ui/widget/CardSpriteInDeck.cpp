/*
 * Lets a card be dragged by finger. The first move past the threshold only records the start
 * position and raises the z-order; later moves set the position. Release and cancel both finish in
 * EndDrag, and with dragging disabled just the base touch handling runs.
 */
#include "ui/widget/CardSpriteInDeck.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"

CardSpriteInDeck* CardSpriteInDeck::create() {
  cardbattle::CardInfo empty;
  empty.MakeInfo(0, 1, 0);
  CardSpriteInDeck* slot = create(empty);
  if (slot != nullptr) slot->setShowCardImage(false);
  return slot;
}

CardSpriteInDeck* CardSpriteInDeck::create(const cardbattle::CardInfo& record) {
  auto* sprite = new CardSpriteInDeck();
  return zivo::finishCreate(sprite, sprite->InitWithCardInfo(cardbattle::CardWareInfo(record)));
}

void CardSpriteInDeck::touchMoved(zivo::Touch* touch) {
  CardSprite::touchMoved(touch);
  if (!m_dragEnabled) return;
  if (m_dragging) {
    setPosition(getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation());
    return;
  }
  // Squared lengths avoid a root: at a threshold of 10, an offset of (6, 8) gives 100 > 100, so no
  // drag starts yet.
  if (touch->getLocation().distanceSquared(touch->getStartLocation()) > kMoveThreshold * kMoveThreshold) {
    if (getParent() != nullptr) getParent()->reorderChild(this, kDragZOrder);
    m_dragStart = getPosition();
    m_dragging = true;
  }
}

void CardSpriteInDeck::touchEnded(zivo::Touch* touch) {
  CardSprite::touchEnded(touch);
  if (m_dragEnabled) EndDrag();
}

void CardSpriteInDeck::touchCancelled(zivo::Touch* touch) {
  CardSprite::touchCancelled(touch);
  if (!m_dragEnabled) return;
  // Must precede EndDrag, which clears m_dragging and sends the event.
  if (m_dragging) setPosition(m_dragStart);
  EndDrag();
}

void CardSpriteInDeck::EndDrag() {
  m_dragging = false;
  if (getParent() != nullptr) getParent()->reorderChild(this, 0);
  sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_OUTSIDE);
}
