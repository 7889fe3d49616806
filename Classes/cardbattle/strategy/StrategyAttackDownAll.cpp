/*
 * Announces the effect for the defender's whole field, then lowers the attack of each card that
 * CheckCanBeMagic lets through.
 */
#include "cardbattle/strategy/StrategyAttackDownAll.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void StrategyAttackDownAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  if (!HasParam()) return;
  CardList targets = battle->m_defender->GetAllCardsInField();
  GameEventEffect::Post(E_EVENT_ATTACK_DOWN_ALL, nullptr, targets);
  for (Card* target : targets) {
    // The parameter is a positive size, negated here: 15 becomes a bonus of -15. A card that fails
    // the check was still listed in the event.
    if (target->CheckCanBeMagic(nullptr, -1)) target->AddAttackBonusOneTurn(Neg32(GetParam()));
  }
}

}  // namespace cardbattle
