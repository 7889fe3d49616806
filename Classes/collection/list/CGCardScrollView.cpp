/*
 * Supplies card widgets to the lazy grid from a snapshot of m_items taken on entering the stage.
 * The marks are read once when a widget is made; after m_marks changes, the Update methods bring
 * the widgets already made up to date, and cells not made yet pick up the new marks in CreateCell.
 */
#include "collection/list/CGCardScrollView.h"

#include "engine/base/Create.h"
#include "ui/widget/CardSprite.h"

CGCardScrollView* CGCardScrollView::create() {
  auto* grid = new CGCardScrollView();
  return zivo::finishCreate(grid, grid->init());
}

// Copying keeps cell indices matched to records while the grid is shown, so a change to m_items
// appears only at the next onEnter.
size_t CGCardScrollView::TakeShownItems() {
  m_shown = m_items;
  return m_shown.size();
}

CGPressControl* CGCardScrollView::CreateCell(size_t index) {
  const cardbattle::CardWareInfo& item = m_shown[index];
  CardSprite* card = CardSprite::create(item);
  if (card == nullptr) return nullptr;
  card->EnableLongPress(true);
  card->Select(m_marks.IsSelected(item.m_CardUID));
  ApplyDisabled(card);
  card->setCardLock(m_marks.IsLocked(item.m_CardUID));
  card->setCardIndeck(m_marks.IsInDeck(item.m_CardUID));
  return card;
}

// The downcast holds because CreateCell is the source of this grid's widgets and makes only
// CardSprites.
void* CGCardScrollView::PayloadOf(CGPressControl* widget) {
  auto* card = static_cast<CardSprite*>(widget);
  return const_cast<cardbattle::CardWareInfo*>(&card->GetCardInfo());
}

void CGCardScrollView::ApplyDisabled(CardSprite* card) const {
  int reason = 0;
  const bool disabled = m_marks.IsDisabled(card->GetCardInfo().m_CardUID, reason);
  card->setCardEnabled(!disabled, disabled ? reason : 0);
}

void CGCardScrollView::UpdateSelected() {
  for (CGPressControl* widget : GetSprites()) {
    auto* card = static_cast<CardSprite*>(widget);
    card->Select(m_marks.IsSelected(card->GetCardInfo().m_CardUID));
  }
}

void CGCardScrollView::UpdateDisabled() {
  for (CGPressControl* widget : GetSprites()) ApplyDisabled(static_cast<CardSprite*>(widget));
}

void CGCardScrollView::UpdateLocked() {
  for (CGPressControl* widget : GetSprites()) {
    auto* card = static_cast<CardSprite*>(widget);
    card->setCardLock(m_marks.IsLocked(card->GetCardInfo().m_CardUID));
  }
}
