#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Puts a dead own card back on top of the deck.
class ActiveSkillReviveToDeck : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0 };
};

}  // namespace cardbattle
