/*
 * After the common start, AfflictEnemyField does the work, rolling the parameter's chance
 * separately for each defending card.
 */
#include "cardbattle/strategy/StrategyNoAttackAll.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

void StrategyNoAttackAll::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  AfflictEnemyField(battle, E_EVENT_NO_ATTACK_ALL, CardAffliction::E_NO_ATTACK);
}

}  // namespace cardbattle
