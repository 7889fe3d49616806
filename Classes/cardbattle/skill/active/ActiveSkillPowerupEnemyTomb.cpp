#include "cardbattle/skill/active/ActiveSkillPowerupEnemyTomb.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

ActiveSkillPowerupEnemyTomb::ActiveSkillPowerupEnemyTomb() : ActiveSkill(83) {}

void ActiveSkillPowerupEnemyTomb::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  int dead = EnemySide()->GetDiedCardAmount();
  if (dead < 1 || !checkskillCondition()) return;
  RaiseOwnAttack(m_owner, Mul32(dead, Param(0)));
}

}  // namespace cardbattle
