#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals random hurt own cards by a fixed amount or a share of their HP limit.
class ActiveSkillMultiHealEx : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHeal = 0, kCount = 1, kChance = 2, kPercent = 3 };
};

}  // namespace cardbattle
