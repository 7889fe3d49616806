/*
 * Hands poison to every card on the defender's field, with the levelled parameter as its value.
 */
#include "cardbattle/strategy/StrategyPoisonAll.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyPoisonAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  if (!HasParam()) return;
  CardList targets = battle->m_defender->GetAllCardsInField();
  // An empty field gets no poison event, though the cooldown has already been reset.
  if (targets.empty()) return;
  GameEventEffect::Post(E_EVENT_POISON, nullptr, targets);
  // No roll is made here: the parameter is the strength, not a chance.
  for (Card* target : targets) target->BeginReceiveAffliction(CardAffliction::E_POISON, GetParam());
}

}  // namespace cardbattle
