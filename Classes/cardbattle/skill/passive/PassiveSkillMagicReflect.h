#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance reflects magic damage onto its caster.
class PassiveSkillMagicReflect : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kAmount = 1, kPercent = 2 };
};

}  // namespace cardbattle
