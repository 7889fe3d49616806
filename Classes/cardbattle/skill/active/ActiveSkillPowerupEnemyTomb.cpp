#include "cardbattle/skill/active/ActiveSkillPowerupEnemyTomb.h"

namespace cardbattle {

ActiveSkillPowerupEnemyTomb::ActiveSkillPowerupEnemyTomb() : ActiveSkill(83) {}

void ActiveSkillPowerupEnemyTomb::exec(CardBattle*) { ExecPowerUpByDeadPile(true); }

}  // namespace cardbattle
