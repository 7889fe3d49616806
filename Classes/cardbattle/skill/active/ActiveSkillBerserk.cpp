/*
 * Turns the owner's missing share of HP into an equal share of its attack as a bonus.
 */
#include "cardbattle/skill/active/ActiveSkillBerserk.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillBerserk::exec(CardBattle*) {
  if (!ReadyToRun() || OppositeCard() == nullptr || !m_owner->isCardCanAttack()) return;
  float fraction = m_owner->GetHPPercent();
  // The negated comparison also stops on NaN, and the margin below 1 absorbs float rounding at
  // full HP.
  if (!(fraction < 0.9999f) || !checkskillCondition()) return;
  // With 75% HP left and 200 attack, the bonus is 0.25 * 200 = 50.
  GrantAttackBonus(TruncToInt((1.0f - fraction) * static_cast<float>(m_owner->GetAttackPower())));
}

}  // namespace cardbattle
