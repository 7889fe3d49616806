#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Each enemy death raises the owner's HP limit or attack.
class PassiveSkillPowerupDie : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
