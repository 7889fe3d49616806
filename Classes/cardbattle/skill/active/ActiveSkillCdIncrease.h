#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lengthens the wait of an enemy hand card.
class ActiveSkillCdIncrease : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
