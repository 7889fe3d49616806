#pragma once

#include "cardbattle/skill/passive/PassiveSkillAttackAffliction.h"

namespace cardbattle {

// Poisons the card its attack hit.
class PassiveSkillAttackPoison : public PassiveSkillAttackAffliction {
 public:
  PassiveSkillAttackPoison();
};

}  // namespace cardbattle
