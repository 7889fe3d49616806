/*
 * Scrolling grid that makes each cell's widget the first time the cell comes into view and
 * afterwards only hides or shows it. Entering the stage takes the item count from the subclass and
 * resets the scroll position; every offset change then runs CheckSprites, which hides rows that
 * left the view, shows those inside it and creates missing widgets. m_created and m_cells are
 * indexed by item, while m_sprites lists the widgets in the order they were made.
 */
#include "collection/list/CGLazyGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CGPressControl.h"

bool CGLazyGrid::init() {
  if (!initWithViewSize(m_geometry.view, nullptr)) return false;
  setTouchPriority(kTouchPriority);
  return true;
}

// Rounds up to whole rows: 9 items in 4 columns give (9 + 3) / 4 = 3 rows, 480 high at a row
// height of 160.
float CGLazyGrid::ContentHeight() const {
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  const size_t rows = (m_created.size() + columns - 1) / columns;
  return static_cast<float>(rows) * m_geometry.rowHeight;
}

// Row 0 lies at the top although y grows upwards. With those 9 items, index 5 is column 1, row 1,
// so at a pitch of 112 its origin is (112, 480 - 160 - 160) = (112, 160).
zivo::Rect CGLazyGrid::CellRect(size_t index) const {
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  const float column = static_cast<float>(index % columns);
  const float row = static_cast<float>(index / columns);
  return zivo::Rect(column * m_geometry.pitch,
                    ContentHeight() - row * m_geometry.rowHeight - m_geometry.rowHeight, m_geometry.pitch,
                    m_geometry.rowHeight);
}

void CGLazyGrid::onEnter() {
  zivo::ScrollView::onEnter();
  // Both vectors must have their new size before Refresh, because setting the offset there already
  // creates cells.
  m_created.assign(TakeShownItems(), false);
  m_cells.assign(m_created.size(), nullptr);
  Refresh();
}

void CGLazyGrid::onExit() {
  ReleaseCells();
  zivo::ScrollView::onExit();
}

// Leaves m_created as it is; onEnter clears those flags. The last row of -1 makes the hiding loop
// in CheckSprites empty until rows are shown again.
void CGLazyGrid::ReleaseCells() {
  for (CGPressControl* widget : m_sprites) widget->removeFromParentAndCleanup(true);
  m_sprites.clear();
  m_cells.clear();
  m_firstShownRow = 0;
  m_lastShownRow = -1;
  OnCellsReleased();
}

void CGLazyGrid::Refresh() {
  setViewSize(m_geometry.view);
  const float contentHeight = ContentHeight();
  setContentSize(zivo::Size(m_geometry.view.width, contentHeight));
  setBounceable(false);
  // Aligns the top of the content with the top of the view. This also creates the first visible
  // widgets, so it has to come before the tutorial listeners are taken from m_sprites.
  setContentOffset(zivo::Vec2(0, m_geometry.view.height - contentHeight));
  if (CGPlayerClientInfoManager::Instance()->IsTutorialFinished()) return;
  LoginScene* scene = LoginScene::GetRunning();
  const size_t listeners = std::min(TutorialListenerCount(), m_sprites.size());
  for (size_t i = 0; scene && i < listeners; ++i) scene->AddTutorialListener(m_sprites[i]);
}

// The second argument is dropped and the move is always immediate, so CheckSprites reads the final
// offset.
void CGLazyGrid::setContentOffset(const zivo::Vec2& offset, bool) {
  zivo::ScrollView::setContentOffset(offset, false);
  CheckSprites();
}

// Example: 20 cards in 4 columns are 800 high; in a view of 482 the top offset is -318, so y 318
// to 800 is visible. The estimate gives rows 0 to 4; row 4 spans 0 to 160 and is dropped, row 3
// spans 160 to 320 and stays. With no items, first and last are left untouched.
bool CGLazyGrid::VisibleRows(long& first, long& last) const {
  const size_t count = m_created.size();
  if (count == 0) return false;
  const zivo::Vec2 offset = getContentOffset();
  const zivo::Rect visible(-offset.x, -offset.y, m_geometry.view.width, m_geometry.view.height);
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  const long rows = static_cast<long>((count + columns - 1) / columns);
  // An estimate one row wide on each side, tightened by the cell test itself.
  const float fromTop = ContentHeight() - visible.getMaxY();
  first = std::max(0L, static_cast<long>(std::floor(fromTop / m_geometry.rowHeight)) - 1);
  last = std::min(rows - 1,
                  static_cast<long>(std::floor((fromTop + visible.size.height) / m_geometry.rowHeight)) + 1);
  auto rowInView = [&](long row) {
    return CellRect(static_cast<size_t>(row) * columns).intersectsRect(visible);
  };
  while (first <= last && !rowInView(first)) ++first;
  while (last >= first && !rowInView(last)) --last;
  return first <= last;
}

namespace {

// A widget out of view keeps still: its timers and actions (rolling numbers, glints) wait until it shows.
void PauseTree(zivo::Node* node, bool pause) {
  if (pause)
    node->pauseSchedulerAndActions();
  else
    node->resumeSchedulerAndActions();
  // Descendants are treated the same way, so resuming also restarts a child that was paused for a
  // reason of its own.
  for (zivo::Node* child : node->getChildren()) PauseTree(child, pause);
}

}  // namespace

void CGLazyGrid::ShowRow(long row, bool show) {
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  const size_t end = std::min(m_cells.size(), (static_cast<size_t>(row) + 1) * columns);
  for (size_t i = static_cast<size_t>(row) * columns; i < end; ++i) {
    CGPressControl* widget = m_cells[i];
    // Skips cells without a widget and those already in the wanted state, so the tree is walked
    // only on a real change.
    if (widget == nullptr || widget->isVisible() == show) continue;
    widget->setVisible(show);
    PauseTree(widget, !show);
  }
}

void CGLazyGrid::CheckSprites() {
  m_cells.resize(m_created.size(), nullptr);
  long first = 0, last = -1;
  const bool any = VisibleRows(first, last);
  // Only rows shown last time can need hiding, so the cost follows the view and not the item
  // count.
  for (long row = m_firstShownRow; row <= m_lastShownRow; ++row) {
    if (!any || row < first || row > last) ShowRow(row, false);
  }
  m_firstShownRow = first;
  m_lastShownRow = any ? last : -1;
  if (!any) return;
  const zivo::Vec2 offset = getContentOffset();
  const zivo::Rect visible(-offset.x, -offset.y, m_geometry.view.width, m_geometry.view.height);
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  for (long row = first; row <= last; ++row) {
    ShowRow(row, true);
    const size_t end = std::min(m_created.size(), (static_cast<size_t>(row) + 1) * columns);
    for (size_t i = static_cast<size_t>(row) * columns; i < end; ++i) {
      if (m_created[i]) continue;
      const zivo::Rect cell = CellRect(i);
      if (!cell.intersectsRect(visible)) continue;
      // Set before creation, so a cell whose CreateCell returns null stays empty and is not tried
      // again on each scroll step.
      m_created[i] = true;
      CGPressControl* widget = CreateCell(i);
      if (widget == nullptr) continue;
      // With the anchor at the lower left corner, the cell origin can be used directly as the
      // position, whatever the scale.
      widget->setAnchorPoint(zivo::Vec2(0, 0));
      widget->setPosition(cell.origin);
      widget->setScale(m_geometry.widgetScale);
      widget->setName("cell" + std::to_string(i));
      widget->addTargetWithActionForControlEvents(this, &CGLazyGrid::onCellClicked,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
      widget->addTargetWithActionForControlEvents(this, &CGLazyGrid::onCellLongPressed,
                                                  CGPressControl::E_CONTROL_EVENT_LONG_PRESS);
      addChild(widget);
      m_sprites.push_back(widget);
      m_cells[i] = widget;
    }
  }
}

void CGLazyGrid::onCellClicked(zivo::Ref* sender, unsigned) {
  if (auto* widget = dynamic_cast<CGPressControl*>(sender)) m_tapCallback.invoke(PayloadOf(widget));
}

void CGLazyGrid::onCellLongPressed(zivo::Ref* sender, unsigned) {
  if (auto* widget = dynamic_cast<CGPressControl*>(sender)) m_longPressCallback.invoke(PayloadOf(widget));
}
