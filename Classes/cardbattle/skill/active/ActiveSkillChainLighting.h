#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lightning along the longer run of enemy cards, stronger at every hop.
class ActiveSkillChainLighting : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kDamage = 1, kGrowthPercent = 2, kStartRule = 3, kDivine = 4 };
};

}  // namespace cardbattle
