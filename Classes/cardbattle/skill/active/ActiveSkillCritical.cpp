#include "cardbattle/skill/active/ActiveSkillCritical.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillCritical::exec(CardBattle*) {
  if (!ReadyToRun() || OppositeCard() == nullptr || !Chance(Param(0))) return;
  if (!m_owner->isCardCanAttack() || !checkskillCondition()) return;
  GrantAttackBonus(MulDiv(m_owner->GetAttackPower(), Param(1), 100));
}

}  // namespace cardbattle
