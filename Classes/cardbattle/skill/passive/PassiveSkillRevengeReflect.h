#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance reflects a fixed amount or a share of the damage received onto the attacker.
class PassiveSkillRevengeReflect : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;
  // The attacker's attack plus bonus when it hit.
  int m_attackerAttack = 0;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kAmount = 1, kPercent = 2 };
};

}  // namespace cardbattle
