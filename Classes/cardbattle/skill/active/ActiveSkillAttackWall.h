#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage to the enemy wall, applied in a later step.
class ActiveSkillAttackWall : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kChance = 1 };
};

}  // namespace cardbattle
