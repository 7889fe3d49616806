#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Turns an enemy card on its neighbour, or on its own wall.
class ActiveSkillAlienate : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
