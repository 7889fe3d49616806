/*
 * Runs the shared exec, picks up to five afflicted cards of the attacker and rolls the chance for
 * each separately.
 */
#include "cardbattle/strategy/StrategyRecover.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyRecover::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  CardList targets = battle->m_attacker->ChooseCardsAfflicted(5);
  if (targets.empty()) return;
  // Posted before the rolls, so the event also carries cards whose chance then fails.
  GameEventEffect::Post(E_EVENT_RECOVER, nullptr, targets);
  for (Card* target : targets) {
    if (ParamChance(battle)) target->RemoveAfflictionAll();
  }
}

}  // namespace cardbattle
