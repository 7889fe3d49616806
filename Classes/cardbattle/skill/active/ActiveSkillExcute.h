#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Executes one enemy card at or below an HP limit (or an HP percentage).
class ActiveSkillExcute : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kHpLimit = 0, kByPercent = 1 };
};

}  // namespace cardbattle
