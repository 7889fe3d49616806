#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage to the enemy wall, applied in a later step.
class ActiveSkillAttackWall : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
