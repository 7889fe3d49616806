#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// HP limit or attack for the battle by the number of own partner cards.
class ActiveSkillPowerupUnity : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAmount = 0, kPercent = 1, kRaisesHp = 2, kSameFaction = 3 };
};

}  // namespace cardbattle
