#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// On a chance per card, clears the afflictions of up to five afflicted own cards.
class StrategyRecover : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
