#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Attack for the battle by the number of enemy dead cards.
class ActiveSkillPowerupEnemyTomb : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
