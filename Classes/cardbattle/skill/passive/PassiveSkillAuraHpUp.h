#pragma once

#include "cardbattle/skill/passive/PassiveSkillStatAura.h"

namespace cardbattle {

// Raises the HP limit of the own field cards (perhaps of one faction) while the owner is on the field.
class PassiveSkillAuraHpUp : public PassiveSkillStatAura {
 public:
  PassiveSkillAuraHpUp();
};

}  // namespace cardbattle
