/*
 * Posts the event ahead of the damage, so it precedes a death the damage causes, and never expires
 * by itself.
 */
#include "cardbattle/affliction/CardAfflictionDamageOverTime.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

bool CardAfflictionDamageOverTime::exec(CardBattle*) {
  GameEventEffect::Post(m_eventCode, nullptr, {m_card});
  m_card->ReceiveDivineDamage(m_value, nullptr);
  return false;
}

}  // namespace cardbattle
