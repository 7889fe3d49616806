#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// The owner's attacks cannot be dodged and ignore fixed and limited reductions (a card flag; never
// triggered).
class PassiveSkillAttackIgnoreShield : public PassiveSkill {
 public:
};

}  // namespace cardbattle
