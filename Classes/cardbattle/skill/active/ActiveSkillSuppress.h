#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus against an opposite card of one faction.
class ActiveSkillSuppress : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kBonus = 0, kFaction = 1, kPercent = 2 };
};

}  // namespace cardbattle
