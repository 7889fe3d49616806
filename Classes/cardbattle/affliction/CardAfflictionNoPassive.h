#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// No passive (value > 0): passive hooks and non-magic active skills are blocked; expires at its end step.
class CardAfflictionNoPassive : public CardAffliction {};

}  // namespace cardbattle
