#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lowers the attack of every enemy card for the battle.
class ActiveSkillAttackDownAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
