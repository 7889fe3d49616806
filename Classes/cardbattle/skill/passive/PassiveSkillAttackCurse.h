#pragma once

#include "cardbattle/skill/passive/PassiveSkillAttackAffliction.h"

namespace cardbattle {

// Curses the card its attack hit.
class PassiveSkillAttackCurse : public PassiveSkillAttackAffliction {
 public:
  PassiveSkillAttackCurse();
};

}  // namespace cardbattle
