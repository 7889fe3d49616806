#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance the own wall heals by a share of the damage its attack dealt.
class PassiveSkillAttackDrainHpToWall : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kPercent = 0 };
};

}  // namespace cardbattle
