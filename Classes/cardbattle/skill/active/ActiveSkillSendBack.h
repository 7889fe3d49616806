#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Sends the opposite card back to the top of its deck.
class ActiveSkillSendBack : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0 };
};

}  // namespace cardbattle
