#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to the opposite or random cards, each possibly set on fire.
class ActiveSkillFire : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
