#pragma once

#include <cstddef>
#include <vector>

#include "core/app/CommonCallBack.h"
#include "engine/base/Rect.h"
#include "engine/control/ScrollView.h"

class CGPressControl;

// A scrolling grid of the list screens whose cells get their widget only when they first come into view:
// entry i sits in column i mod C and row i div C from the top, the content is ceil(n / C) rows high, and
// every change of the offset (drags, glides, code) creates the widgets of the cells that now intersect the
// view. A widget, once made, stays until the grid leaves the stage; scrolling back makes nothing again. Made
// widgets of rows out of view are hidden and their timers and actions paused, so that a frame spends its time
// on the rows in view only and no touch reaches a cell outside the view.
//
// Subclasses keep the records: they copy them into the shown list when the grid enters the stage
// (TakeShownItems), make the widget of one entry (CreateCell) and name what a tap reports (PayloadOf).
// Taps (click) and long presses of the widgets go to the two callbacks; a grid without one reports nothing.
// The widget of shown entry i is named "cell<i>".
class CGLazyGrid : public zivo::ScrollView {
 public:
  struct Geometry {
    zivo::Size view;
    int columns;
    float pitch;  // the cell width
    float rowHeight;
    float widgetScale;
  };
  static constexpr int kTouchPriority = -1;

  // Replace the callback; an empty one leaves none.
  void SetNormalPressCallBack(CommonCallBack callBack) { m_tapCallback = std::move(callBack); }
  void SetLongPressCallBack(CommonCallBack callBack) { m_longPressCallback = std::move(callBack); }
  template <class T>
  void SetNormalPressCallBack(T* target, bool (T::*action)(void*)) {
    SetNormalPressCallBack(action ? CommonCallBack(target, action) : CommonCallBack());
  }
  template <class T>
  void SetLongPressCallBack(T* target, bool (T::*action)(void*)) {
    SetLongPressCallBack(action ? CommonCallBack(target, action) : CommonCallBack());
  }
  const CommonCallBack& GetTapCallback() const { return m_tapCallback; }
  const CommonCallBack& GetLongPressCallback() const { return m_longPressCallback; }

  // Lays the grid out with the first row at the top and makes the widgets in view.
  void Refresh();
  // Sets the offset at once (the animated flag is ignored), then makes the widgets that came into view.
  void setContentOffset(const zivo::Vec2& offset, bool animated = false) override;

  void onEnter() override;
  void onExit() override;

  const Geometry& GetGeometry() const { return m_geometry; }
  size_t GetShownCount() const { return m_created.size(); }
  bool IsCreated(size_t index) const { return index < m_created.size() && m_created[index]; }
  // The made widgets, in the order they were made.
  const std::vector<CGPressControl*>& GetSprites() const { return m_sprites; }
  float ContentHeight() const;
  // The cell of an entry, in content coordinates.
  zivo::Rect CellRect(size_t index) const;

 protected:
  explicit CGLazyGrid(const Geometry& geometry) : m_geometry(geometry) {}
  bool init() override;

  // Copies the records into the shown list; answers how many there are.
  virtual size_t TakeShownItems() = 0;
  // The widget of shown entry `index`, with its marks; null when it cannot be made (the cell stays empty).
  virtual CGPressControl* CreateCell(size_t index) = 0;
  // What a tap or long press of the widget reports to the callbacks.
  virtual void* PayloadOf(CGPressControl* widget) = 0;
  // How many of the first made widgets the tutorial listens to while it is unfinished.
  virtual size_t TutorialListenerCount() const { return 0; }
  // After the widgets are gone when the grid leaves the stage.
  virtual void OnCellsReleased() {}

  void CheckSprites();

 private:
  // The rows whose cells intersect the view, or false when none does.
  bool VisibleRows(long& first, long& last) const;
  void ShowRow(long row, bool show);
  void onCellClicked(zivo::Ref* sender, unsigned event);
  void onCellLongPressed(zivo::Ref* sender, unsigned event);
  void ReleaseCells();

  Geometry m_geometry;
  std::vector<bool> m_created;
  std::vector<CGPressControl*> m_sprites;
  std::vector<CGPressControl*> m_cells;  // by entry; null until made
  long m_firstShownRow = 0;
  long m_lastShownRow = -1;
  CommonCallBack m_tapCallback;
  CommonCallBack m_longPressCallback;
};
