#pragma once

#include "cardbattle/affliction/CardAfflictionDamageOverTime.h"
#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

// Fire: the value is the damage per tick (event 41).
class CardAfflictionFire : public CardAfflictionDamageOverTime {
 public:
  CardAfflictionFire() : CardAfflictionDamageOverTime(E_EVENT_FIRE_TICK) {}
};

}  // namespace cardbattle
