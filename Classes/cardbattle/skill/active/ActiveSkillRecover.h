#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Clears every affliction of some afflicted own cards.
class ActiveSkillRecover : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kCount = 1 };
};

}  // namespace cardbattle
