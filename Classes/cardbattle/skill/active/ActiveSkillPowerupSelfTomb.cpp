#include "cardbattle/skill/active/ActiveSkillPowerupSelfTomb.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

ActiveSkillPowerupSelfTomb::ActiveSkillPowerupSelfTomb() : ActiveSkill(58) {}

void ActiveSkillPowerupSelfTomb::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  int dead = OwnSide()->GetDiedCardAmount();
  if (dead < 1 || !checkskillCondition()) return;
  RaiseOwnAttack(m_owner, Mul32(dead, Param(0)));
}

}  // namespace cardbattle
