/*
 * Sets up the shared attack affliction as a wound valued by p0 and applied directly.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackWound.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackWound::PassiveSkillAttackWound()
    : PassiveSkillAttackAffliction(CardAffliction::E_WOUND, true, false) {}

}  // namespace cardbattle
