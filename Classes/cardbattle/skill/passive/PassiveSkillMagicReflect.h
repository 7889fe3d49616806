#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance reflects magic damage onto its caster.
class PassiveSkillMagicReflect : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
