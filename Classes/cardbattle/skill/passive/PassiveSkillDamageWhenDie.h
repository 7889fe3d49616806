#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// A lethal hit makes the owner deal magic damage to enemy cards.
class PassiveSkillDamageWhenDie : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kCount = 1, kTargetRule = 2 };
};

}  // namespace cardbattle
