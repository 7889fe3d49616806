#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// p0 replaces the owner's HP limit as the base of percentage damage and makes it immune to execution (a card
// flag; never triggered).
class PassiveSkillPercentDefence : public PassiveSkill {
 public:
};

}  // namespace cardbattle
