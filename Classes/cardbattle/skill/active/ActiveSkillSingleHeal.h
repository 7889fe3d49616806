#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals the own card that needs it most.
class ActiveSkillSingleHeal : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
