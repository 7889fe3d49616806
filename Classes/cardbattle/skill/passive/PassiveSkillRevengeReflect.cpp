#include "cardbattle/skill/passive/PassiveSkillRevengeReflect.h"

#include <cstddef>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillRevengeReflect::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  Collect(attacker);
  m_attackerAttack = attacker != nullptr ? attacker->GetAttackPower() : 0;
  m_success = attacker != nullptr && Chance(Param(0));
}

void PassiveSkillRevengeReflect::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !m_success) return;
  int amount = Param(2) != 0 ? MulDiv(Param(1), m_value, 100) : Param(1);
  for (size_t i = 0; i < m_pending.size(); ++i) m_pending[i]->ReceiveDivineDamage(amount, m_owner);
  GameEventEffect::Post(EffectCode(), m_owner, m_pending);
}

}  // namespace cardbattle
