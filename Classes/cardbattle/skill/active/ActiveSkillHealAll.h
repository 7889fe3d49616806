#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals every hurt own card by one rolled amount.
class ActiveSkillHealAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
