#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lowers the attack of the opposite or random cards for the battle.
class ActiveSkillAttackDown : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAttackLoss = 0, kCount = 1, kRandom = 2 };
};

}  // namespace cardbattle
