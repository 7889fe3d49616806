/*
 * Builds a vertical scroll view, stacks button rows in it from the top down, and shifts the rows
 * sideways while a screen slides. Build must come first, because it fixes the row and content
 * heights from which each row's place is worked out; until then AddRow answers null and Slide does
 * nothing. The view owns the rows as children, and the row list only points at them.
 */
#include "world/story/CGStoryList.h"

#include <algorithm>

#include "engine/control/ScrollView.h"
#include "engine/scene/Node.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/ccb/CGCCBLoaders.h"

void CGStoryList::Build(zivo::Node* parent, int rows, float rowHeight) {
  Remove();
  m_view = zivo::ScrollView::create(zivo::Size(kViewWidth, kViewHeight));
  if (!m_view) return;
  m_rowHeight = rowHeight;
  m_contentHeight = std::max(kViewHeight, rowHeight * static_cast<float>(rows));
  m_view->setAnchorPoint(zivo::Vec2(0, 0));
  m_view->setPosition(0, kViewY);
  m_view->setDirection(zivo::ScrollView::E_DIRECTION_VERTICAL);
  m_view->setClippingToBounds(true);
  m_view->setTouchPriority(-1);
  m_view->setContentSize(zivo::Size(kViewWidth, m_contentHeight));
  m_view->setContentOffset(zivo::Vec2(0, 0), false);
  m_view->setName("storyList");
  parent->addChild(m_view);
}

// The rows go with the view they are children of, so the list is emptied in the same step and
// keeps no pointer to a removed button.
void CGStoryList::Remove() {
  if (m_view) m_view->removeFromParentAndCleanup(true);
  m_view = nullptr;
  m_rows.clear();
}

CGControlButton* CGStoryList::AddRow(const std::string& stem, bool enabled, const void* record,
                                     const std::string& name) {
  if (!m_view) return nullptr;
  CGControlButton* row = CGControlButton::CreateWithImages(stem + "1.png", stem + "2.png", stem + "3.png");
  if (!row) return nullptr;
  const float index = static_cast<float>(m_rows.size());
  row->setAnchorPoint(zivo::Vec2(0, 0));
  // Counts down from the content's top: with 3 rows of 100 in the minimum height of 550, the rows
  // sit at 450, 350 and 250. A row that could not be made takes no index, so the next one fills
  // its place.
  row->setPosition(kRowX, m_contentHeight - m_rowHeight - m_rowHeight * index);
  row->setEnabled(enabled);
  row->setUserData(const_cast<void*>(record));
  row->setTouchPriority(1);
  row->setEnableTouchMove(true);
  row->setName(name);
  m_view->addChild(row);
  m_rows.push_back(row);
  return row;
}

void CGStoryList::Slide(float progress) const {
  if (!m_view) return;
  const zivo::Vec2 offset = m_view->getContentOffset();
  const float bottom = -offset.y;
  const float top = bottom + m_view->getViewSize().height;
  int shown = 0;
  for (CGControlButton* row : m_rows) {
    const float rowBottom = row->getPositionY();
    const float rowTop = rowBottom + row->getContentSize().height;
    // Rows wholly outside the visible window keep their x and take no turn in the stagger.
    if (rowBottom > top || rowTop < bottom) continue;
    // At progress 1 the first row in view stands at 55 - 720 + 1314 = 649, just past the 640 wide
    // view, and the second at 769. As progress falls, the first reaches 55 at about 0.55 and the
    // second at about 0.46; max then holds them there.
    const float x = kRowX - (720 - 120 * static_cast<float>(shown)) + 1314 * progress;
    row->setPositionX(std::max(kRowX, x));
    ++shown;
  }
}

void CGStoryList::AddNewMark(zivo::Node* row, zivo::Ref* owner) {
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(
      kNewMarkLayout, owner, {CGCCBRegistration{"tag_stp", &CGCCBMakeLoader<CGCCBLevelNewLoader>}});
  if (!read.root) return;
  read.root->setPosition(kNewMarkX, kNewMarkY);
  read.root->setName("newMark");
  row->addChild(read.root);
}
