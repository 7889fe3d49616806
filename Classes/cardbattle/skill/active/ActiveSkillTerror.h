#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Pays HP for magic damage to the opposite or random cards.
class ActiveSkillTerror : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
