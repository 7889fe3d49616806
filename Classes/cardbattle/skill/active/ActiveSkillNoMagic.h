#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Keeps the opposite or random cards from using magic.
class ActiveSkillNoMagic : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
