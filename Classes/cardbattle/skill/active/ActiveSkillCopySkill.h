#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Runs once a copy of a magic skill of the opposite card.
class ActiveSkillCopySkill : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
