#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Each enemy death raises the owner's HP limit or attack.
class PassiveSkillPowerupDie : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAmount = 0, kPercent = 1, kRaisesHp = 2 };
};

}  // namespace cardbattle
