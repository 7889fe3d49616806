#pragma once

#include "battle/GameEffectCatalogueRow.h"

class GameEffect;

namespace zivo {
class Node;
}

// The table from effect type (the code of the rules engine's event) to what the effect player shows.
class GameEffectCatalogue {
 public:
  // Targets above this y get the effect of the row, the others its lower effect (types 65 and 71).
  static constexpr float kLowerTargetMaxY = 500;

  // The row of a type, or null when the type shows nothing on its targets.
  static const GameEffectCatalogueRow* Find(int type);
  static const GameEffectCatalogueRow* begin();
  static const GameEffectCatalogueRow* end();

  // The row's effect on the target (autoreleased), or null for the cooperation row.
  static GameEffect* Build(const GameEffectCatalogueRow& row, zivo::Node* target, int param);
};
