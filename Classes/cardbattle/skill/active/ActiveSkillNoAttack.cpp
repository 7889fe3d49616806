#include "cardbattle/skill/active/ActiveSkillNoAttack.h"

#include <vector>

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

ActiveSkillNoAttack::ActiveSkillNoAttack() : ActiveSkill(5) {}

void ActiveSkillNoAttack::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  std::vector<Card*> targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  AfflictEach(targets, Param(0), CardAffliction::E_NO_ATTACK);
}

}  // namespace cardbattle
