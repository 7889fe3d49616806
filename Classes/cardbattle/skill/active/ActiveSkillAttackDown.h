#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lowers the attack of the opposite or random cards for the battle.
class ActiveSkillAttackDown : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
