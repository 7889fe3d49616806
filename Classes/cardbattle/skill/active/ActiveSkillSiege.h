#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus when nothing stands opposite (the attack goes to the wall).
class ActiveSkillSiege : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
