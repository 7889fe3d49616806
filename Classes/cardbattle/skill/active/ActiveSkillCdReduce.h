#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Shortens the wait of an own hand card, summoning it when the wait ends.
class ActiveSkillCdReduce : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kTurns = 1, kHandRule = 2 };
};

}  // namespace cardbattle
