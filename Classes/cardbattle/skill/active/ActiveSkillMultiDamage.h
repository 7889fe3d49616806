#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to random defending cards, one roll each.
class ActiveSkillMultiDamage : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kSpread = 1, kCount = 2, kChance = 3 };
};

}  // namespace cardbattle
