#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus when nothing stands opposite (the attack goes to the wall).
class ActiveSkillSiege : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kBonus = 0, kChance = 1 };
};

}  // namespace cardbattle
