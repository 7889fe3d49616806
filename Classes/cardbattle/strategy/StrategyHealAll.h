#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// Heals every own card.
class StrategyHealAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
