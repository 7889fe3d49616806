/*
 * Grants the owner a percentage of its attack power as a bonus when its HP compares the right way
 * with the opposite card's.
 */
#include "cardbattle/skill/active/ActiveSkillCriticalByHp.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillCriticalByHp::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr) return;
  // Both comparisons are strict, so equal HP, such as 300 against 300, gives no bonus in either
  // mode.
  bool matches = Param(kWhenLower) != 0 ? m_owner->m_hp < opposite->m_hp : opposite->m_hp < m_owner->m_hp;
  if (!matches || !m_owner->isCardCanAttack() || !checkskillCondition()) return;
  GrantAttackBonus(MulDiv(m_owner->GetAttackPower(), Param(kBonusPercent), 100));
}

}  // namespace cardbattle
