#pragma once

#include <vector>

#include "cardbattle/records/CardWareInfo.h"
#include "collection/list/CGLazyGrid.h"
#include "collection/list/CGListMarks.h"

class CardSprite;

// The card grid of the list screens: 441 x 482, four columns 112 apart, rows of 160, cards at scale 0.4375.
// A tap or long press reports the card's `cardbattle::CardWareInfo*`. While the tutorial is unfinished the
// first six card widgets advance it.
class CGCardScrollView : public CGLazyGrid {
 public:
  static constexpr Geometry kGeometry = {{441, 482}, 4, 112, 160, 0.4375f};
  static constexpr size_t kTutorialListeners = 6;

  static CGCardScrollView* create();

  // Re-apply the marks of m_marks to every made widget.
  void UpdateSelected();
  void UpdateDisabled();
  void UpdateLocked();
  void CheckCardSprite() { CheckSprites(); }

  const std::vector<cardbattle::CardWareInfo>& GetShown() const { return m_shown; }

  // Set by the owner before the grid enters the stage.
  std::vector<cardbattle::CardWareInfo> m_items;
  CGListMarks m_marks;

 protected:
  CGCardScrollView() : CGLazyGrid(kGeometry) {}
  size_t TakeShownItems() override;
  CGPressControl* CreateCell(size_t index) override;
  void* PayloadOf(CGPressControl* widget) override;
  size_t TutorialListenerCount() const override { return kTutorialListeners; }

 private:
  void ApplyDisabled(CardSprite* card) const;

  std::vector<cardbattle::CardWareInfo> m_shown;
};
