/*
 * Inherits trigger and exec; only the arithmetic differs: with a limit of 50, 80 becomes 50 and 30
 * stays.
 */
#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageLimit.h"

#include <algorithm>

#include "cardbattle/battle/Card.h"

namespace cardbattle {

int PassiveSkillReduceNormalDamageLimit::calcDamage(int damage) { return std::min(damage, Param(kLimit)); }

}  // namespace cardbattle
