/*
 * Lowers the attack of all enemy field cards by one shared amount, with no chance roll; an empty
 * enemy field ends it early.
 */
#include "cardbattle/skill/active/ActiveSkillAttackDownAll.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillAttackDownAll::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = EnemySide()->GetAllCardsInField();
  if (targets.empty() || !checkskillCondition()) return;
  LowerAttackEach(targets, Param(kAttackLoss));
}

}  // namespace cardbattle
