#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Plants bombs on random enemy cards.
class ActiveSkillBomb : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kDamage = 1, kCount = 2, kCountdown = 3 };
};

}  // namespace cardbattle
