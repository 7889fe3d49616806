/*
 * Reuses the normal absorb, but repeats the gender test when the skill runs.
 */
#include "cardbattle/skill/passive/PassiveSkillMagicDamageAbsorb.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillMagicDamageAbsorb::PassiveSkillMagicDamageAbsorb() : PassiveSkillNormalDamageAbsorb(true) {}

}  // namespace cardbattle
