#include "cardbattle/skill/active/ActiveSkillSiege.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillSiege::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(1))) return;
  if (OppositeCard() != nullptr || !m_owner->isCardCanAttack() || !checkskillCondition()) return;
  GrantAttackBonus(Param(0));
}

}  // namespace cardbattle
