/*
 * Takes the stun off the cards on the attacker's field. No parameter is read, so HasParam is not
 * asked.
 */
#include "cardbattle/strategy/StrategyCalmDown.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyCalmDown::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  CardList targets = battle->m_attacker->GetAllCardsInField();
  // Lists all the field cards, stunned or not, and is posted even when there are none.
  GameEventEffect::Post(E_EVENT_HEAL_ALL, nullptr, targets);
  for (Card* target : targets) target->RemoveAffliction(CardAffliction::E_STUN);
}

}  // namespace cardbattle
