/*
 * Sets up the shared stat aura to act on attack.
 */
#include "cardbattle/skill/passive/PassiveSkillAuraAttackUp.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAuraAttackUp::PassiveSkillAuraAttackUp() : PassiveSkillStatAura(E_STAT_ATTACK) {}

}  // namespace cardbattle
