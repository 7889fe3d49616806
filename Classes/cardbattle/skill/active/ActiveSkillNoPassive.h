#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Blocks the passive skills of the opposite or random cards.
class ActiveSkillNoPassive : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
