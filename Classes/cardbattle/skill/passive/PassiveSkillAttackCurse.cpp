/*
 * Sets up the shared attack affliction as a curse of value 1 that meets magic defences.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackCurse.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackCurse::PassiveSkillAttackCurse()
    : PassiveSkillAttackAffliction(CardAffliction::E_CURSE, false, true) {}

}  // namespace cardbattle
