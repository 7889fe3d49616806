#pragma once

#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageFix.h"

namespace cardbattle {

// Caps an attack at a fixed amount, on a chance.
class PassiveSkillReduceNormalDamageLimit : public PassiveSkillReduceNormalDamageFix {
 public:
  int calcDamage(int damage) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kLimit = 0 };
};

}  // namespace cardbattle
