/*
 * Leaves the whole run to ExecAttackByDie, passing it the dice-down event.
 */
#include "cardbattle/skill/active/ActiveSkillUnluckPower.h"

#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

void ActiveSkillUnluckPower::exec(CardBattle*) { ExecAttackByDie(true, E_EVENT_DICE_DOWN); }

}  // namespace cardbattle
