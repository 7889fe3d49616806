#include "cardbattle/skill/active/ActiveSkillNoMagic.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

ActiveSkillNoMagic::ActiveSkillNoMagic() : ActiveSkill(9) {}

void ActiveSkillNoMagic::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  AfflictEach(targets, Param(0), CardAffliction::E_NO_MAGIC);
}

}  // namespace cardbattle
