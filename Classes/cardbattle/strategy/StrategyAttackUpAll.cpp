/*
 * Works on the attacker's own field, so the bonus is given without a magic check.
 */
#include "cardbattle/strategy/StrategyAttackUpAll.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyAttackUpAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  // The base exec has already reset the cooldown, so a strategy that lacks its parameter is spent
  // all the same.
  if (!HasParam()) return;
  CardList targets = battle->m_attacker->GetAllCardsInField();
  GameEventEffect::Post(E_EVENT_ATTACK_UP, nullptr, targets);
  for (Card* target : targets) target->AddAttackBonusOneTurn(GetParam());
}

}  // namespace cardbattle
