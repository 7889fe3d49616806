#include "cardbattle/skill/active/ActiveSkillNoMagic.h"

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

ActiveSkillNoMagic::ActiveSkillNoMagic() : ActiveSkill(9) {}

void ActiveSkillNoMagic::exec(CardBattle*) { ExecAfflictOppositeOrRandom(CardAffliction::E_NO_MAGIC); }

}  // namespace cardbattle
