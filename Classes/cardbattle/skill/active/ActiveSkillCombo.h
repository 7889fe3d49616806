#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Several hits past every defence on one enemy card.
class ActiveSkillCombo : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kHits = 1, kHitPercent = 2, kTargetRule = 3 };
};

}  // namespace cardbattle
