#pragma once

#include <vector>

#include "cardbattle/records/StrategyInfo.h"
#include "collection/list/CGLazyGrid.h"
#include "collection/list/CGListMarks.h"

class StrategySprite;

// The strategy grid of the list screens: 525 x 490, two columns 250 apart, rows of 90, strategies at full
// size. A tap or long press reports the strategy's `cardbattle::StrategyInfo*`; a disabled strategy is dimmed
// without a reason. While the tutorial is unfinished the first strategy widget advances it.
class CGStrategyScrollView : public CGLazyGrid {
 public:
  static constexpr Geometry kGeometry = {{525, 490}, 2, 250, 90, 1};

  static CGStrategyScrollView* create();

  void UpdateSelected();
  void UpdateDisabled();
  void UpdateLocked();
  void CheckStrategySprite() { CheckSprites(); }

  const std::vector<cardbattle::StrategyInfo>& GetShown() const { return m_shown; }

  std::vector<cardbattle::StrategyInfo> m_items;
  CGListMarks m_marks;

 protected:
  CGStrategyScrollView() : CGLazyGrid(kGeometry) {}
  size_t TakeShownItems() override;
  CGPressControl* CreateCell(size_t index) override;
  void* PayloadOf(CGPressControl* widget) override;
  size_t TutorialListenerCount() const override { return 1; }

 private:
  std::vector<cardbattle::StrategyInfo> m_shown;
};
