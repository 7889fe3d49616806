/*
 * Leaves the whole run to ExecAttackByDie, which gets false and the E_EVENT_DICE_UP event.
 */
#include "cardbattle/skill/active/ActiveSkillLuckPower.h"

#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

void ActiveSkillLuckPower::exec(CardBattle*) { ExecAttackByDie(false, E_EVENT_DICE_UP); }

}  // namespace cardbattle
