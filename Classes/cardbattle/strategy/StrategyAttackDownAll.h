#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// Lowers the attack of every enemy card until its next battle phase ends.
class StrategyAttackDownAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
