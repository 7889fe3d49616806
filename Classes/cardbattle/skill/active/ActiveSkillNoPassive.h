#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Blocks the passive skills of the opposite or random cards.
class ActiveSkillNoPassive : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kCount = 1, kRandom = 2 };
};

}  // namespace cardbattle
