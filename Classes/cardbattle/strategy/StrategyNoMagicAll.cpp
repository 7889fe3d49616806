/*
 * Same path as the attack ban, through AfflictEnemyField with its roll per card, but with the
 * magic affliction.
 */
#include "cardbattle/strategy/StrategyNoMagicAll.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

void StrategyNoMagicAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  AfflictEnemyField(battle, E_EVENT_NO_MAGIC_ALL, CardAffliction::E_NO_MAGIC);
}

}  // namespace cardbattle
