#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals the owner.
class ActiveSkillHealSelf : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHeal = 0, kChance = 1 };
};

}  // namespace cardbattle
