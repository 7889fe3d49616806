#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance a dead owner comes back to the hand (or the top of the deck); a curse keeps it dead.
class PassiveSkillRevive : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
