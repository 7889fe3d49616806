#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// No attack (value > 0): the card's attack step is skipped; expires at its end step.
class CardAfflictionNoAttack : public CardAffliction {};

}  // namespace cardbattle
