#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Replaces the attack: on a chance it hits the opposite card's neighbours or the whole enemy field too.
class PassiveSkillSplashAttack : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kWholeField = 1 };
};

}  // namespace cardbattle
