#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Fixed or percentage damage, magic or past every defence, to random defending cards.
class ActiveSkillMultiDamageEx : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kCount = 1, kChance = 2, kPercent = 3, kDivine = 4 };
};

}  // namespace cardbattle
