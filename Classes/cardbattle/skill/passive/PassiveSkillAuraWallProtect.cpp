#include "cardbattle/skill/passive/PassiveSkillAuraWallProtect.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

void PassiveSkillAuraWallProtect::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount() || m_isAdding == m_protecting) return;
  // Applied once however often the owner's arrival or departure is told before this runs.
  m_protecting = m_isAdding;
  OwnSide()->ChangePlayerDamageRate(Neg32(Param(kReduction)), m_protecting);
}

}  // namespace cardbattle
