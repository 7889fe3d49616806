#pragma once

#include "cardbattle/skill/passive/PassiveSkillAttackAffliction.h"

namespace cardbattle {

// Wounds the card its attack hit, whatever its magic defences.
class PassiveSkillAttackWound : public PassiveSkillAttackAffliction {
 public:
  PassiveSkillAttackWound();
};

}  // namespace cardbattle
