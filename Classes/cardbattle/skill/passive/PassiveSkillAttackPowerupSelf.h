#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Attack for the battle after each attack that was not dodged.
class PassiveSkillAttackPowerupSelf : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
