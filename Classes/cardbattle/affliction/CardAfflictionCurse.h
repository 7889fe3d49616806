#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// Curse (value > 0): marks the card for the skills that look for it; stays, even through death.
class CardAfflictionCurse : public CardAffliction {
 public:
  bool exec(CardBattle*) override { return false; }
};

}  // namespace cardbattle
