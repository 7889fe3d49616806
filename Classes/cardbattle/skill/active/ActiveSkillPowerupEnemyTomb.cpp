/*
 * Leaves the run to ExecPowerUpByDeadPile, where true selects the enemy's dead cards.
 */
#include "cardbattle/skill/active/ActiveSkillPowerupEnemyTomb.h"

namespace cardbattle {

void ActiveSkillPowerupEnemyTomb::exec(CardBattle*) { ExecPowerUpByDeadPile(true); }

}  // namespace cardbattle
