#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamage.h"

#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillReduceNormalDamage::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  m_pending.push_back(m_owner);
  if (attacker != nullptr && attacker->m_ignoreReduce) {
    m_success = false;
  } else if (!HasParams(3)) {
    m_success = !HasParams(2) || Chance(Param(1));
  } else {
    int faction = Param(2);
    m_success = (faction < 0 || (attacker != nullptr && attacker->m_faction == faction)) && Chance(Param(1));
  }
}

int PassiveSkillReduceNormalDamage::calcDamage(int damage) {
  return Wrap32(static_cast<int64_t>(damage) * (100 - static_cast<int64_t>(Param(0))) / 100);
}

void PassiveSkillReduceNormalDamage::exec(CardBattle* battle) {
  if (BeginExec(battle) && m_success) GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
}

}  // namespace cardbattle
