#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A die decides how much attack random own cards gain.
class ActiveSkillLuckPower : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
