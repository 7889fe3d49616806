#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Heals the owner by a share of the damage its attack dealt.
class PassiveSkillAttackDrainHP : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDrainPercent = 0, kChance = 1 };
};

}  // namespace cardbattle
