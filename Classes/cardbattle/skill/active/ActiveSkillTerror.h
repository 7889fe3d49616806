#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Pays HP for magic damage to the opposite or random cards.
class ActiveSkillTerror : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamagePercent = 0, kCost = 1, kCostPercent = 2, kCount = 3, kRandom = 4 };
};

}  // namespace cardbattle
