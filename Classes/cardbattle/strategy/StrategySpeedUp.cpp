/*
 * Runs the shared exec, then summons one card from the attacker's hand, doing nothing more when
 * none is found.
 */
#include "cardbattle/strategy/StrategySpeedUp.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategySpeedUp::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  CardBattlePlayer* own = battle->m_attacker;
  Card* card = own->ChooseOneCardSlowestInHand();
  if (card == nullptr) return;
  own->SpecialSummonCard(card);
  // Posted after the summon, so listeners hear of a finished move.
  GameEventEffect::Post(E_EVENT_CARD_MOVED, card);
}

}  // namespace cardbattle
