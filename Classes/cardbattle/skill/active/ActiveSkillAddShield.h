#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Shields the weakest or random own cards.
class ActiveSkillAddShield : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
