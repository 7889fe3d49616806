#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Stuns the opposite or random cards, after an optional magic hit.
class ActiveSkillStun : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
