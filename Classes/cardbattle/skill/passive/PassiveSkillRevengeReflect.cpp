/*
 * The trigger collects the attacker and makes the roll, so exec only has to read m_success before
 * it deals the divine damage.
 */
#include "cardbattle/skill/passive/PassiveSkillRevengeReflect.h"

#include <cstddef>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillRevengeReflect::onTrigger(Card* attacker) {
  PassiveSkill::onTrigger(attacker);
  Collect(attacker);
  m_attackerAttack = attacker != nullptr ? attacker->GetAttackPower() : 0;
  // The roll needs two parameters; acting needs the third as well.
  m_success = attacker != nullptr && HasParam(kAmount) && Chance(Param(kChance));
}

void PassiveSkillRevengeReflect::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !m_success || !CheckParamCount()) return;
  // With p2 set, p1 is a percentage of m_value: 30 percent of 200 is 60. Otherwise p1 is the
  // damage itself, whatever the size of the hit.
  int amount = Param(kPercent) != 0 ? MulDiv(Param(kAmount), m_value, 100) : Param(kAmount);
  for (size_t i = 0; i < m_pending.size(); ++i) m_pending[i]->ReceiveDivineDamage(amount, m_owner);
  GameEventEffect::Post(EffectCode(), m_owner, m_pending);
}

}  // namespace cardbattle
