#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Runs once a copy of a magic skill of the opposite card.
class ActiveSkillCopySkill : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0 };
};

}  // namespace cardbattle
