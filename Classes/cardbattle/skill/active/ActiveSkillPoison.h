#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Poisons the opposite or random cards, after an optional magic hit.
class ActiveSkillPoison : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kSpread = 1, kCount = 2, kChance = 3, kPoison = 4, kRandom = 5 };
};

}  // namespace cardbattle
