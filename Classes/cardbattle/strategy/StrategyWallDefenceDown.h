#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// The enemy wall takes more damage for the rest of the battle.
class StrategyWallDefenceDown : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
