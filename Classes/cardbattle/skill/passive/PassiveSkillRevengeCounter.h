#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance strikes back at the attacker with a share of the owner's attack.
class PassiveSkillRevengeCounter : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
