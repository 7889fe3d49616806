#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Answers a lethal hit without an effect of its own.
class PassiveSkillHelp : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
};

}  // namespace cardbattle
