#include "cardbattle/skill/passive/PassiveSkillPercentDefence.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillPercentDefence::PassiveSkillPercentDefence() : PassiveSkill(340) {}

}  // namespace cardbattle
