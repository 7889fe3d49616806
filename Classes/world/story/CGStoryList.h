#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "ui/widget/CGControlButton.h"

namespace zivo {
class Node;
class Ref;
class ScrollView;
}  // namespace zivo

// The list of the story map's pages and of the level list: rows of one height stacked from the top of a
// 640 x 550 scroll view at (0, 177), content height rows x row height but at least the view's, offset (0, 0)
// so that a long list shows its bottom part (the newest entries) first. Each row is a button with the row's
// record as its parameter. While its screen slides, the rows in view slide in from the right one after the
// other, lower rows first.
class CGStoryList {
 public:
  static constexpr float kViewWidth = 640;
  static constexpr float kViewHeight = 550;
  static constexpr float kViewY = 177;
  static constexpr float kRowX = 55;
  static constexpr float kNewMarkX = 28;
  static constexpr float kNewMarkY = 80;
  static constexpr const char* kNewMarkLayout = "ccbPic/ccbPic/eft_stp.ccbi";

  // Replaces a previous view with a new one on `parent`, sized for `rows` rows of `rowHeight`.
  void Build(zivo::Node* parent, int rows, float rowHeight);
  // Removes the view and forgets the rows.
  void Remove();

  // The next row: a button of the pictures `stem`1, 2 and 3 (".png") bound to `handler`, enabled or not,
  // carrying `record`, added to the view and to the row list. Null when the view is not built or the
  // pictures are missing.
  template <class T>
  CGControlButton* AddRow(const std::string& stem, bool enabled, const void* record, const std::string& name,
                          T* target, void (T::*handler)(zivo::Ref*, unsigned)) {
    CGControlButton* row = AddRow(stem, enabled, record, name);
    if (row) row->addTargetWithActionForControlEvents(target, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    return row;
  }

  // Places the rows for a slide at `progress` (0 shown, 1 slid out): the e-th row in view at
  // x = max(55, 55 - (720 - 120 e) + 1314 progress).
  void Slide(float progress) const;

  // The "new" marker of the story map's entries, read from its layout with `owner`, added to `row`.
  static void AddNewMark(zivo::Node* row, zivo::Ref* owner);

  zivo::ScrollView* GetView() const { return m_view; }
  const std::vector<CGControlButton*>& GetRows() const { return m_rows; }
  float GetContentHeight() const { return m_contentHeight; }

 private:
  CGControlButton* AddRow(const std::string& stem, bool enabled, const void* record, const std::string& name);

  zivo::ScrollView* m_view = nullptr;
  std::vector<CGControlButton*> m_rows;
  float m_rowHeight = 0;
  float m_contentHeight = 0;
};
