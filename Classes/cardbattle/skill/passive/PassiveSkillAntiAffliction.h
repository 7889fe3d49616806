#pragma once

#include "cardbattle/skill/PassiveProtectSkill.h"

namespace cardbattle {

// Refuses afflictions, send-backs and every other magic that does no damage.
class PassiveSkillAntiAffliction : public PassiveProtectSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
