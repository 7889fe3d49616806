#pragma once

#include "core/record/CGPlayerInfo.h"

// The owned cards and strategy of the player's four lineups. A lineup index outside 0..3, a slot outside
// the lineup or an id the player does not own gives 0 or null.
class CGPlayerDeckLookup {
 public:
  static int CardCount(const CGPlayerInfo& player, int deck);
  // Pointers into the player's card and strategy maps, valid until those maps change.
  static cardbattle::CardInfo* Card(CGPlayerInfo& player, int deck, int slot);
  static cardbattle::StrategyInfo* Strategy(CGPlayerInfo& player, int deck);

  static bool IsDeckIndex(int deck) { return deck >= 0 && deck < cardbattle::PlayerDeckInfo::kDeckCount; }
};
