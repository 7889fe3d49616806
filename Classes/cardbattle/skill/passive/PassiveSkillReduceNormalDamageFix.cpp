/*
 * The trigger lets the attacker's m_ignoreReduce flag and then a roll decide, and calcDamage does
 * the subtraction.
 */
#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageFix.h"

#include <algorithm>
#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillReduceNormalDamageFix::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  m_pending.push_back(m_owner);
  // An attacker that ignores reduction fails without a roll; a null attacker still gets one.
  m_success = !(attacker != nullptr && attacker->m_ignoreReduce) && Chance(Param(kChance));
}

int PassiveSkillReduceNormalDamageFix::calcDamage(int damage) {
  // Never below zero: 40 damage with a reduction of 60 gives 0.
  return std::max(0, Add32(damage, -static_cast<int64_t>(Param(kReduction))));
}

void PassiveSkillReduceNormalDamageFix::exec(CardBattle* battle) {
  if (BeginExec(battle)) GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
}

}  // namespace cardbattle
