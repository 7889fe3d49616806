#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// Stun (value > 0): the card's skill and attack steps are skipped; expires at its end step.
class CardAfflictionStun : public CardAffliction {};

}  // namespace cardbattle
