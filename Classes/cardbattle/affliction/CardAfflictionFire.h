#pragma once

#include "cardbattle/affliction/CardAfflictionDamageOverTime.h"

namespace cardbattle {

// Fire: the value is the damage per tick (event 41).
class CardAfflictionFire : public CardAfflictionDamageOverTime {
 public:
  CardAfflictionFire() : CardAfflictionDamageOverTime(41) {}
};

}  // namespace cardbattle
