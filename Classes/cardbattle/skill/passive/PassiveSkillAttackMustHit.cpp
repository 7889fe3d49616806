#include "cardbattle/skill/passive/PassiveSkillAttackMustHit.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillAttackMustHit::PassiveSkillAttackMustHit() : PassiveSkill(333) {}

}  // namespace cardbattle
