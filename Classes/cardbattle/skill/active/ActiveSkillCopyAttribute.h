#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Takes the opposite card's higher attack and/or HP.
class ActiveSkillCopyAttribute : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
