#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// No magic (value > 0): the card's magic skills are skipped; expires at its end step.
class CardAfflictionNoMagic : public CardAffliction {};

}  // namespace cardbattle
