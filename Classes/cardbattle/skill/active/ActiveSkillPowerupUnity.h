#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// HP limit or attack for the battle by the number of own partner cards.
class ActiveSkillPowerupUnity : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
