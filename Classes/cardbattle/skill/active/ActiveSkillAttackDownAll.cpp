#include "cardbattle/skill/active/ActiveSkillAttackDownAll.h"

#include <vector>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

ActiveSkillAttackDownAll::ActiveSkillAttackDownAll() : ActiveSkill(8) {}

void ActiveSkillAttackDownAll::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  std::vector<Card*> targets = EnemySide()->GetAllCardsInField();
  if (targets.empty() || !checkskillCondition()) return;
  LowerAttackEach(targets, Param(0));
}

}  // namespace cardbattle
