#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Stuns the opposite or random cards, after an optional magic hit.
class ActiveSkillStun : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kCount = 1, kRandom = 2, kDamage = 3 };
};

}  // namespace cardbattle
