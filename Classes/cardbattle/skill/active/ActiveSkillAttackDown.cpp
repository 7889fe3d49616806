#include "cardbattle/skill/active/ActiveSkillAttackDown.h"

#include <vector>

#include "cardbattle/battle/Card.h"

namespace cardbattle {

ActiveSkillAttackDown::ActiveSkillAttackDown() : ActiveSkill(7) {}

void ActiveSkillAttackDown::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  std::vector<Card*> targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  LowerAttackEach(targets, Param(0));
}

}  // namespace cardbattle
