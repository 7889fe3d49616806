#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Attack for the battle after each attack that was not dodged.
class PassiveSkillAttackPowerupSelf : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAttack = 0 };
};

}  // namespace cardbattle
