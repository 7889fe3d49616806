#pragma once

#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageFix.h"

namespace cardbattle {

// Caps an attack at a fixed amount, on a chance.
class PassiveSkillReduceNormalDamageLimit : public PassiveSkillReduceNormalDamageFix {
 public:
  int calcDamage(int damage) override;
};

}  // namespace cardbattle
