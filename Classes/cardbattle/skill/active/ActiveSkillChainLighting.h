#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Lightning along the longer run of enemy cards, stronger at every hop.
class ActiveSkillChainLighting : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
