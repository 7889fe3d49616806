#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals the owner.
class ActiveSkillHealSelf : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
