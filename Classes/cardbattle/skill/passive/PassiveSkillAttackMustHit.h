#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// The owner's attacks cannot be dodged (a card flag; never triggered).
class PassiveSkillAttackMustHit : public PassiveSkill {
 public:
};

}  // namespace cardbattle
