#include "cardbattle/skill/active/ActiveSkillPowerupSelfTomb.h"

namespace cardbattle {

ActiveSkillPowerupSelfTomb::ActiveSkillPowerupSelfTomb() : ActiveSkill(58) {}

void ActiveSkillPowerupSelfTomb::exec(CardBattle*) { ExecPowerUpByDeadPile(false); }

}  // namespace cardbattle
