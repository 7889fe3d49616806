#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Repairs the own wall.
class ActiveSkillRepair : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
