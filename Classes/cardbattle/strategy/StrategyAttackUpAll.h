#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// Raises the attack of every own card until its next battle phase ends.
class StrategyAttackUpAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
