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
};

}  // namespace cardbattle
