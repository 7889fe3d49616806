#pragma once

#include <cstdint>
#include <vector>

#include "cardbattle/records/InscriptionInfo.h"
#include "collection/list/CGLazyGrid.h"

// The inscription grid: 600 x 490, three columns 193 apart, rows of 162, each entry an inscription with its
// owned count. A tap or long press reports the inscription id itself as the pointer value (IdOf reads it
// back). Entries whose skill conflicts with the skills of card m_conflictWith are dimmed and refuse every
// touch, the long press too (the inscription widget's rule).
class CGInscriptionScrollView : public CGLazyGrid {
 public:
  static constexpr Geometry kGeometry = {{600, 490}, 3, 193, 162, 1};

  static CGInscriptionScrollView* create();
  static int IdOf(void* payload) { return static_cast<int>(reinterpret_cast<intptr_t>(payload)); }

  void CheckInscriptionSprite() { CheckSprites(); }
  const std::vector<cardbattle::InscriptionInfo>& GetShown() const { return m_shown; }

  std::vector<cardbattle::InscriptionInfo> m_items;
  int m_conflictWith = 0;  // a card id; 0 none

 protected:
  CGInscriptionScrollView() : CGLazyGrid(kGeometry) {}
  size_t TakeShownItems() override;
  CGPressControl* CreateCell(size_t index) override;
  void* PayloadOf(CGPressControl* widget) override;
  void OnCellsReleased() override { m_conflictWith = 0; }

 private:
  std::vector<cardbattle::InscriptionInfo> m_shown;
};
