#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Refuses every magic aimed at the owner.
class PassiveSkillAntiMagic : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
