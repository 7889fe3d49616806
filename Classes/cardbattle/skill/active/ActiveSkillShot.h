#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage past every defence to one enemy card, fixed or a percentage.
class ActiveSkillShot : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kTargetRule = 1, kChance = 2, kPercent = 3 };
};

}  // namespace cardbattle
