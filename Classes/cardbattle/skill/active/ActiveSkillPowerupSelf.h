#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Raises the owner's HP limit or attack for the battle.
class ActiveSkillPowerupSelf : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAmount = 0, kPercent = 1, kRaisesHp = 2 };
};

}  // namespace cardbattle
