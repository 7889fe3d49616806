#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lowers the attack of every enemy card for the battle.
class ActiveSkillAttackDownAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAttackLoss = 0 };
};

}  // namespace cardbattle
