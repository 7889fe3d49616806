#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lengthens the wait of an enemy hand card.
class ActiveSkillCdIncrease : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kTurns = 1, kHandRule = 2 };
};

}  // namespace cardbattle
