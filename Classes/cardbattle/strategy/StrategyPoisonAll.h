#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// Poisons every enemy card.
class StrategyPoisonAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
