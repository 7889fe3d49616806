#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Repairs the own wall.
class ActiveSkillRepair : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHeal = 0 };
};

}  // namespace cardbattle
