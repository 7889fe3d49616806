#pragma once

#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

// On a chance per card, keeps enemy cards from using magic.
class StrategyNoMagicAll : public PrototypeStrategy {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
