#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Shortens the wait of an own hand card, summoning it when the wait ends.
class ActiveSkillCdReduce : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
