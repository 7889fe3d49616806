#include "cardbattle/skill/active/ActiveSkillAttackDown.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillAttackDown::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  LowerAttackEach(targets, Param(0));
}

}  // namespace cardbattle
