/*
 * Sets up the shared stat aura to act on HP.
 */
#include "cardbattle/skill/passive/PassiveSkillAuraHpUp.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAuraHpUp::PassiveSkillAuraHpUp() : PassiveSkillStatAura(E_STAT_HP) {}

}  // namespace cardbattle
