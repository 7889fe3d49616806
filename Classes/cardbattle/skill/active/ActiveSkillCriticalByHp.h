#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus against an opposite card with more (or less) HP.
class ActiveSkillCriticalByHp : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kBonusPercent = 0, kWhenLower = 1 };
};

}  // namespace cardbattle
