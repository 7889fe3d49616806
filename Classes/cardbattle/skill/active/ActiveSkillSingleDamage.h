#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to the opposite card or a random enemy card.
class ActiveSkillSingleDamage : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kSpread = 1, kRandom = 2, kChance = 3 };
};

}  // namespace cardbattle
