#pragma once

#include "cardbattle/skill/passive/PassiveSkillStatAura.h"

namespace cardbattle {

// Raises the attack of the own field cards (perhaps of one faction) while the owner is on the field.
class PassiveSkillAuraAttackUp : public PassiveSkillStatAura {
 public:
  PassiveSkillAuraAttackUp();
};

}  // namespace cardbattle
