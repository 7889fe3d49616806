#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A die decides how much attack random enemy cards lose.
class ActiveSkillUnluckPower : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
