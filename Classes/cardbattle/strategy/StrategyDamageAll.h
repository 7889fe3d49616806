#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// Magic damage to every enemy card.
class StrategyDamageAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
