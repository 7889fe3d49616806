#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus against an afflicted opposite card.
class ActiveSkillCriticalWhenDebuff : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kBonus = 0 };
};

}  // namespace cardbattle
