/*
 * Decides the dodge entirely in the trigger.
 */
#include "cardbattle/skill/passive/PassiveSkillDodge.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillDodge::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  Collect(attacker);
  // An attacker with m_mustHit ends the test before the chance is rolled.
  m_success = !(attacker != nullptr && attacker->m_mustHit) && Chance(Param(kChance));
  if (m_success) PlayActive();
}

}  // namespace cardbattle
