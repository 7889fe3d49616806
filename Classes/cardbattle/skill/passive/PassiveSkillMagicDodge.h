#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Dodges magic aimed at the owner on a chance.
class PassiveSkillMagicDodge : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0 };
};

}  // namespace cardbattle
