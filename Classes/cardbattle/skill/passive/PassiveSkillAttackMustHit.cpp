#include "cardbattle/skill/passive/PassiveSkillAttackMustHit.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {}  // namespace cardbattle
