#pragma once

#include "cardbattle/affliction/CardAfflictionDamageOverTime.h"

namespace cardbattle {

// Poison: the value is the damage per tick (event 44).
class CardAfflictionPoison : public CardAfflictionDamageOverTime {
 public:
  CardAfflictionPoison() : CardAfflictionDamageOverTime(44) {}
};

}  // namespace cardbattle
