#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals the own card that needs it most.
class ActiveSkillSingleHeal : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHeal = 0, kSpread = 1, kChance = 2, kLowestPercent = 3 };
};

}  // namespace cardbattle
