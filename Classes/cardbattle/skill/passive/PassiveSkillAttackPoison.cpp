/*
 * Sets up the shared attack affliction as a poison valued by p0 that meets magic defences.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackPoison.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackPoison::PassiveSkillAttackPoison()
    : PassiveSkillAttackAffliction(CardAffliction::E_POISON, true, true) {}

}  // namespace cardbattle
