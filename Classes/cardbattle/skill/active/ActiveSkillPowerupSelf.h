#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Raises the owner's HP limit or attack for the battle.
class ActiveSkillPowerupSelf : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
