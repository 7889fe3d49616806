#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Several hits past every defence on one enemy card.
class ActiveSkillCombo : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
