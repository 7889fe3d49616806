#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Hides the owner until a later own turn, when it comes back with an attack bonus.
class ActiveSkillStealth : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
  // The half-turn in which the skill hid its card; 0 while the card is not hidden by it.
  int m_stealthTurn = 0;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kBonus = 1 };
};

}  // namespace cardbattle
