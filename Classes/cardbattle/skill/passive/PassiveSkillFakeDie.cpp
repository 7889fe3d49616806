/*
 * Spends one of the owner's fake deaths at the trigger; the run shows the effect if one was left
 * to spend.
 */
#include "cardbattle/skill/passive/PassiveSkillFakeDie.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillFakeDie::onTrigger(Card* card) {
  if (!AcceptTrigger(card)) return;
  m_success = m_owner->m_fakeDieLeft > 0;
  if (m_success) --m_owner->m_fakeDieLeft;
}

void PassiveSkillFakeDie::exec(CardBattle* battle) {
  if (BeginExec(battle) && m_success) PlayActive();
}

}  // namespace cardbattle
