#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus that grows as the owner loses HP.
class ActiveSkillBerserk : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
