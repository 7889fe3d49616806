#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// Bomb: the value is damage x 100 + turns left. Each tick counts down; at 0 it explodes on the card and its field
// neighbours (magic damage, event 41) and expires.
class CardAfflictionBomb : public CardAffliction {
 public:
  bool exec(CardBattle* battle) override;
};

}  // namespace cardbattle
