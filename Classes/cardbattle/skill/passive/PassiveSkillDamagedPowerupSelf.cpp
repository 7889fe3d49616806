#include "cardbattle/skill/passive/PassiveSkillDamagedPowerupSelf.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillDamagedPowerupSelf::PassiveSkillDamagedPowerupSelf() : PassiveSkillAttackPowerupSelf(208) {}

}  // namespace cardbattle
