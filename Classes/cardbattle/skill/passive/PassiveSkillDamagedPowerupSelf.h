#pragma once

#include "cardbattle/skill/passive/PassiveSkillAttackPowerupSelf.h"

namespace cardbattle {

// Attack for the battle after each attack the owner takes.
class PassiveSkillDamagedPowerupSelf : public PassiveSkillAttackPowerupSelf {
 public:
};

}  // namespace cardbattle
