#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Clears every affliction of some afflicted own cards.
class ActiveSkillRecover : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
