#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage past every defence to random enemy cards; the owner heals a share of it.
class ActiveSkillShotAndDrain : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 1, kCount = 2, kDrainPercent = 3 };
};

}  // namespace cardbattle
