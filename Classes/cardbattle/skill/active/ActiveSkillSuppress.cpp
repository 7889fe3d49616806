#include "cardbattle/skill/active/ActiveSkillSuppress.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillSuppress::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr || opposite->m_faction != Param(1) || !checkskillCondition()) return;
  GrantAttackBonus(Param(2) != 0 ? MulDiv(Param(0), m_owner->GetAttackPower(), 100) : Param(0));
}

}  // namespace cardbattle
