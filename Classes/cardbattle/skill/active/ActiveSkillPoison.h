#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Poisons the opposite or random cards, after an optional magic hit.
class ActiveSkillPoison : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
