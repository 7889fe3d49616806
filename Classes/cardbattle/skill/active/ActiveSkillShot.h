#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Damage past every defence to one enemy card, fixed or a percentage.
class ActiveSkillShot : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
