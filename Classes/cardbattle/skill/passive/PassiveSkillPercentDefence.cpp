#include "cardbattle/skill/passive/PassiveSkillPercentDefence.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {}  // namespace cardbattle
