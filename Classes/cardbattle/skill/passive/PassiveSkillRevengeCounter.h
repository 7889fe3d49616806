#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance strikes back at the attacker with a share of the owner's attack.
class PassiveSkillRevengeCounter : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kDamagePercent = 1 };
};

}  // namespace cardbattle
