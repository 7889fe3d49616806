#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage past every defence to random enemy cards; the owner heals a share of it.
class ActiveSkillShotAndDrain : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
