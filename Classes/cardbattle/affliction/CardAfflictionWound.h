#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// Wound: the value is the percentage of healing the card loses; stays.
class CardAfflictionWound : public CardAffliction {
 public:
  bool exec(CardBattle*) override { return false; }
};

}  // namespace cardbattle
