#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Shields the weakest or random own cards.
class ActiveSkillAddShield : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kShield = 1, kCount = 2, kToWeakest = 3 };
};

}  // namespace cardbattle
