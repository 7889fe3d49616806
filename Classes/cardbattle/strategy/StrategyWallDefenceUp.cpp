/*
 * Mirrors the wall weakening on the attacker's own side: the parameter is negated, so a parameter
 * of 20 changes the rate by -20.
 */
#include "cardbattle/strategy/StrategyWallDefenceUp.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

void StrategyWallDefenceUp::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  if (!HasParam()) return;
  battle->m_attacker->ChangePlayerDamageRate(Neg32(GetParam()), true);
}

}  // namespace cardbattle
