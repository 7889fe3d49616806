/*
 * Leaves the whole run to ExecAfflictOppositeOrRandom, with E_NO_ATTACK as the affliction.
 */
#include "cardbattle/skill/active/ActiveSkillNoAttack.h"

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

void ActiveSkillNoAttack::exec(CardBattle*) { ExecAfflictOppositeOrRandom(CardAffliction::E_NO_ATTACK); }

}  // namespace cardbattle
