/*
 * Fills the lazy grid with strategy widgets. The screen sets m_items and m_marks; the records are
 * copied when the grid enters the stage, and a cell reads both its record and its marks when it is
 * made. After a change of m_marks, the Update methods bring the widgets already made into line.
 */
#include "collection/list/CGStrategyScrollView.h"

#include "engine/base/Create.h"
#include "ui/widget/StrategySprite.h"

CGStrategyScrollView* CGStrategyScrollView::create() {
  auto* grid = new CGStrategyScrollView();
  return zivo::finishCreate(grid, grid->init());
}

size_t CGStrategyScrollView::TakeShownItems() {
  // Cell indexes refer to this copy, so later edits of m_items cannot shift the entries under
  // existing widgets.
  m_shown = m_items;
  return m_shown.size();
}

CGPressControl* CGStrategyScrollView::CreateCell(size_t index) {
  const cardbattle::StrategyInfo& item = m_shown[index];
  StrategySprite* strategy = StrategySprite::create(item, StrategySprite::E_TYPE_STANDARD);
  if (strategy == nullptr) return nullptr;
  const long long id = item.m_StrategyUID;
  // Only filled because IsDisabled needs somewhere to put it; the widget is given 0 instead.
  int reason = 0;
  strategy->EnableLongPress(true);
  strategy->Select(m_marks.IsSelected(id));
  strategy->setStrategyEnabled(!m_marks.IsDisabled(id, reason), 0);
  strategy->setStrategyLock(m_marks.IsLocked(id));
  strategy->setStrategyIndeck(m_marks.IsInDeck(id));
  return strategy;
}

void* CGStrategyScrollView::PayloadOf(CGPressControl* widget) {
  // The downcast holds because CreateCell makes nothing but StrategySprite widgets. The const is
  // dropped only to fit the callback's void pointer.
  return const_cast<cardbattle::StrategyInfo*>(&static_cast<StrategySprite*>(widget)->GetStrategyInfo());
}

void CGStrategyScrollView::UpdateSelected() {
  // Cells not yet made need no update here, as CreateCell reads the current marks.
  for (CGPressControl* widget : GetSprites()) {
    auto* strategy = static_cast<StrategySprite*>(widget);
    strategy->Select(m_marks.IsSelected(strategy->GetStrategyInfo().m_StrategyUID));
  }
}

void CGStrategyScrollView::UpdateDisabled() {
  int reason = 0;
  for (CGPressControl* widget : GetSprites()) {
    auto* strategy = static_cast<StrategySprite*>(widget);
    strategy->setStrategyEnabled(!m_marks.IsDisabled(strategy->GetStrategyInfo().m_StrategyUID, reason), 0);
  }
}

void CGStrategyScrollView::UpdateLocked() {
  for (CGPressControl* widget : GetSprites()) {
    auto* strategy = static_cast<StrategySprite*>(widget);
    strategy->setStrategyLock(m_marks.IsLocked(strategy->GetStrategyInfo().m_StrategyUID));
  }
}
