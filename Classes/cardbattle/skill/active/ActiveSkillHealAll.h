#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals every hurt own card by one rolled amount.
class ActiveSkillHealAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHeal = 0, kSpread = 1, kChance = 2 };
};

}  // namespace cardbattle
