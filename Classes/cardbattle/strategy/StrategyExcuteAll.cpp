/*
 * Picks the defender's cards with few enough HP, then executes those that the magic check lets
 * through.
 */
#include "cardbattle/strategy/StrategyExcuteAll.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyExcuteAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  if (!HasParam()) return;
  CardList field = battle->m_defender->GetAllCardsInField();
  if (field.empty()) return;
  // Gathered before any execution, so the choice does not depend on what earlier deaths do to the
  // field.
  CardList targets;
  for (Card* card : field) {
    // The limit is inclusive: at 50, a card with 50 HP is chosen and one with 51 is not.
    if (card->m_hp <= GetParam()) targets.push_back(card);
  }
  for (Card* target : targets) {
    if (target->CheckCanBeMagic(nullptr, -1)) target->ReceiveDamageExcute();
  }
  GameEventEffect::Post(E_EVENT_EXECUTE_ALL, nullptr, targets);
}

}  // namespace cardbattle
