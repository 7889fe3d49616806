/*
 * Passes the parameter unchanged to the defender's damage rate, and stops after the shared exec
 * when there is no parameter.
 */
#include "cardbattle/strategy/StrategyWallDefenceDown.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

void StrategyWallDefenceDown::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  if (!HasParam()) return;
  battle->m_defender->ChangePlayerDamageRate(GetParam(), true);
}

}  // namespace cardbattle
