/*
 * Leaves the run to ExecPowerUpByDeadPile, where false selects the own dead cards.
 */
#include "cardbattle/skill/active/ActiveSkillPowerupSelfTomb.h"

namespace cardbattle {

void ActiveSkillPowerupSelfTomb::exec(CardBattle*) { ExecPowerUpByDeadPile(false); }

}  // namespace cardbattle
