#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to every defending card, one roll each.
class ActiveSkillDamageAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kDamage = 0, kSpread = 1 };
};

}  // namespace cardbattle
