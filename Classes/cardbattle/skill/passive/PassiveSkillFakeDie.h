#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Survives a lethal hit with 1 HP while fake deaths are left.
class PassiveSkillFakeDie : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
