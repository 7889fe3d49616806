#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// A share of the damage its attack dealt also hits the defending wall.
class PassiveSkillAttackPierce : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kPiercePercent = 0 };
};

}  // namespace cardbattle
