#include "cardbattle/skill/passive/PassiveSkillAttackCurse.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackCurse::PassiveSkillAttackCurse()
    : PassiveSkillAttackAffliction(336, CardAffliction::E_CURSE, false, true) {}

}  // namespace cardbattle
