/*
 * Turns a percentage of the owner's attack power into an attack bonus when a card stands opposite
 * and the chance succeeds.
 */
#include "cardbattle/skill/active/ActiveSkillCritical.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillCritical::exec(CardBattle*) {
  if (!ReadyToRun() || OppositeCard() == nullptr || !Chance(Param(kChance))) return;
  if (!m_owner->isCardCanAttack() || !checkskillCondition()) return;
  // With attack 250 and 40 percent the bonus is 250 * 40 / 100 = 100.
  GrantAttackBonus(MulDiv(m_owner->GetAttackPower(), Param(kBonusPercent), 100));
}

}  // namespace cardbattle
