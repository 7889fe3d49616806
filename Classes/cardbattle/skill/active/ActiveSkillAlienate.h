#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Turns an enemy card on its neighbour, or on its own wall.
class ActiveSkillAlienate : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kRandom = 1 };
};

}  // namespace cardbattle
