#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// The own wall takes less damage for the rest of the battle.
class StrategyWallDefenceUp : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
