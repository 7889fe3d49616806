/*
 * Leaves the whole run to ExecAfflictOppositeOrRandom, with E_NO_MAGIC as the affliction.
 */
#include "cardbattle/skill/active/ActiveSkillNoMagic.h"

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

void ActiveSkillNoMagic::exec(CardBattle*) { ExecAfflictOppositeOrRandom(CardAffliction::E_NO_MAGIC); }

}  // namespace cardbattle
