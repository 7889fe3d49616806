#include "cardbattle/skill/passive/PassiveSkillAttackPoison.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackPoison::PassiveSkillAttackPoison()
    : PassiveSkillAttackAffliction(253, CardAffliction::E_POISON, true, true) {}

}  // namespace cardbattle
