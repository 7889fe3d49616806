#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to the opposite or random cards, each possibly set on fire.
class ActiveSkillFire : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kSpread = 1, kCount = 2, kChance = 3, kBurn = 4, kRandom = 5 };
};

}  // namespace cardbattle
