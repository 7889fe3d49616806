#include "cardbattle/strategy/StrategyNoMagicAll.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

StrategyNoMagicAll::StrategyNoMagicAll() : PrototypeStrategy(3, nullptr) {}

void StrategyNoMagicAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  CardList targets = battle->m_defender->GetAllCardsInField();
  GameEventEffect::Post(E_EVENT_NO_MAGIC_ALL, nullptr, targets);
  AfflictEach(battle, targets, CardAffliction::E_NO_MAGIC);
}

}  // namespace cardbattle
