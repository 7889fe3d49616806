#pragma once

#include "cardbattle/affliction/CardAfflictionDamageOverTime.h"
#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

// Poison: the value is the damage per tick (event 44).
class CardAfflictionPoison : public CardAfflictionDamageOverTime {
 public:
  CardAfflictionPoison() : CardAfflictionDamageOverTime(E_EVENT_POISON) {}
};

}  // namespace cardbattle
