#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance the owner heals by a share of its attack after attacking.
class PassiveSkillHealAfterAttack : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kHealPercent = 1 };
};

}  // namespace cardbattle
