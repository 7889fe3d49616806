#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Dodges an attack on a chance, unless the attacker cannot miss.
class PassiveSkillDodge : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0 };
};

}  // namespace cardbattle
