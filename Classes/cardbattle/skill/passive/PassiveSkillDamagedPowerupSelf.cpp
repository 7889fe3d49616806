#include "cardbattle/skill/passive/PassiveSkillDamagedPowerupSelf.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {}  // namespace cardbattle
