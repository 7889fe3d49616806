#include "cardbattle/skill/passive/PassiveSkillAttackWound.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackWound::PassiveSkillAttackWound()
    : PassiveSkillAttackAffliction(332, CardAffliction::E_WOUND, true, false) {}

}  // namespace cardbattle
