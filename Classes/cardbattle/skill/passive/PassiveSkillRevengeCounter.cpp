/*
 * The trigger collects the attacker, and exec later makes the roll and strikes with divine damage.
 */
#include "cardbattle/skill/passive/PassiveSkillRevengeCounter.h"

#include <cstddef>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillRevengeCounter::onTrigger(Card* attacker) {
  PassiveSkill::onTrigger(attacker);
  Collect(attacker);
  m_success = attacker != nullptr;
}

// The roll is the last test, so it is made only when the owner can attack and the parameters are
// complete.
void PassiveSkillRevengeCounter::exec(CardBattle* battle) {
  // No success condition: the flag only says whether there was an attacker.
  if (!BeginExec(battle) || !m_owner->isCardCanAttack() || !CheckParamCount() || !Chance(Param(kChance)))
    return;
  // Worked out once, before any strike: 50 percent of an attack power of 120 is 60.
  int damage = MulDiv(Param(kDamagePercent), m_owner->GetAttackPower(), 100);
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, m_pending);
  for (size_t i = 0; i < m_pending.size(); ++i) m_pending[i]->ReceiveDivineDamage(damage, m_owner);
}

}  // namespace cardbattle
