#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Attack for the battle by the number of own dead cards.
class ActiveSkillPowerupSelfTomb : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
