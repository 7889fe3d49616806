/*
 * Counts a packed value down once per tick, then damages the card and its direct neighbours.
 */
#include "cardbattle/affliction/CardAfflictionBomb.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

bool CardAfflictionBomb::exec(CardBattle*) {
  // A value of 25003 means 250 damage and 3 turns: three ticks leave 25000, and the fourth
  // explodes.
  int countdown = m_value % 100;
  int damage = m_value / 100;
  if (countdown > 0) {
    --m_value;
    return false;
  }
  // All targets are gathered before any is hit, since damage may take cards off the field being
  // walked.
  CardList targets{m_card};
  int position = m_card->m_position;
  if (position >= 0 && m_card->m_owner != nullptr) {
    for (Card* card : m_card->m_owner->GetAllCardsInField()) {
      if (card != m_card && (card->m_position == position - 1 || card->m_position == position + 1)) {
        targets.push_back(card);
      }
    }
  }
  GameEventEffect::Post(E_EVENT_FIRE_TICK, nullptr, targets);
  for (Card* target : targets) target->BeginReceiveMagicDamage(nullptr, damage);
  return true;
}

}  // namespace cardbattle
