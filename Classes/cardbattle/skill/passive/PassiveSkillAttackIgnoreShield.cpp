#include "cardbattle/skill/passive/PassiveSkillAttackIgnoreShield.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackIgnoreShield::PassiveSkillAttackIgnoreShield() : PassiveSkill(334) {}

}  // namespace cardbattle
