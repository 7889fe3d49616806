#include "cardbattle/skill/active/ActiveSkillNoAttack.h"

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

ActiveSkillNoAttack::ActiveSkillNoAttack() : ActiveSkill(5) {}

void ActiveSkillNoAttack::exec(CardBattle*) { ExecAfflictOppositeOrRandom(CardAffliction::E_NO_ATTACK); }

}  // namespace cardbattle
