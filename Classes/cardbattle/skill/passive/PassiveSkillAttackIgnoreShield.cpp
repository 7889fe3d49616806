#include "cardbattle/skill/passive/PassiveSkillAttackIgnoreShield.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {}  // namespace cardbattle
