/*
 * Takes the opposite or random cards and hands them to LowerAttackEach with one shared loss;
 * without targets nothing is played.
 */
#include "cardbattle/skill/active/ActiveSkillAttackDown.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillAttackDown::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  if (targets.empty() || !checkskillCondition()) return;
  LowerAttackEach(targets, Param(kAttackLoss));
}

}  // namespace cardbattle
