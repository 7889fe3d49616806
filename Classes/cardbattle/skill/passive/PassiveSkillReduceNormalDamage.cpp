/*
 * The trigger settles whether the skill applies, calcDamage works out the reduced damage, and exec
 * posts the effect only after a success.
 */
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
  } else if (!HasParam(kFaction)) {
    m_success = !HasParam(kChance) || Chance(Param(kChance));
  } else {
    // A negative faction accepts every attacker, even none; otherwise a mismatch ends the test
    // before the roll.
    int faction = Param(kFaction);
    m_success =
        (faction < 0 || (attacker != nullptr && attacker->m_faction == faction)) && Chance(Param(kChance));
  }
}

int PassiveSkillReduceNormalDamage::calcDamage(int damage) {
  // Multiplied in 64 bits, then truncated: 25 percent off 90 is 90 * 75 / 100 = 67.
  return Wrap32(static_cast<int64_t>(damage) * (100 - static_cast<int64_t>(Param(kReductionPercent))) / 100);
}

void PassiveSkillReduceNormalDamage::exec(CardBattle* battle) {
  if (BeginExec(battle) && m_success) GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
}

}  // namespace cardbattle
