#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus against an opposite card of one faction.
class ActiveSkillSuppress : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
