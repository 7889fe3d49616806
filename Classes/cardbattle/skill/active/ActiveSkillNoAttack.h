#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Keeps the opposite or random cards from attacking.
class ActiveSkillNoAttack : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
