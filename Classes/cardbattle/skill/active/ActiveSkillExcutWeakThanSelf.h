#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Executes one enemy card with less HP than the owner.
class ActiveSkillExcutWeakThanSelf : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
