#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Replaces the attack: on a chance it hits the opposite card's neighbours or the whole enemy field too.
class PassiveSkillSplashAttack : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
