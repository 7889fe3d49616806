#pragma once

#include "cardbattle/records/CardInfo.h"
#include "engine/base/Vec2.h"
#include "ui/widget/CardSprite.h"

// The card widget of the lineup editor's slots. With dragging enabled it follows the finger once the touch
// has gone more than 10 points from where it went down (at z-order 100 meanwhile) and, at every release,
// drops back to z-order 0 and sends drag outside (4) after its normal click handling. A cancelled touch ends
// the drag the same way, with the widget put back where the drag began, so the drop lands on its own slot.
class CardSpriteInDeck : public CardSprite {
 public:
  static constexpr int kDragZOrder = 100;

  // An empty slot: a widget of card 0 without its card face.
  static CardSpriteInDeck* create();
  static CardSpriteInDeck* create(const cardbattle::CardInfo& record);

  void SetDragEnabled(bool enabled) { m_dragEnabled = enabled; }
  bool IsDragEnabled() const { return m_dragEnabled; }
  bool IsDragging() const { return m_dragging; }

  void touchMoved(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;
  void touchCancelled(zivo::Touch* touch) override;

 private:
  CardSpriteInDeck() = default;
  void EndDrag();

  bool m_dragEnabled = false;
  bool m_dragging = false;
  zivo::Vec2 m_dragStart;
};
