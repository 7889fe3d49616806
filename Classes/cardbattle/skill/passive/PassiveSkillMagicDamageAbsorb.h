#pragma once

#include "cardbattle/skill/passive/PassiveSkillNormalDamageAbsorb.h"

namespace cardbattle {

// Blocks magic damage on a chance and turns a share of it into HP or attack.
class PassiveSkillMagicDamageAbsorb : public PassiveSkillNormalDamageAbsorb {
 public:
  PassiveSkillMagicDamageAbsorb();
};

}  // namespace cardbattle
