#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Takes the opposite card's higher attack and/or HP.
class ActiveSkillCopyAttribute : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kMode = 1 };
};

}  // namespace cardbattle
