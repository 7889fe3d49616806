#pragma once

#include "cardbattle/records/PlayerDeckInfo.h"

class CGPlayerInfo;

// The lineup editor's copy of the four lineups, edited freely and compared with, sent to and stored into the
// player's lineups. Once loaded every lineup holds exactly eight entries in slot order, 0 for an empty slot.
class CGLineupWorkingCopy {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kDeckCount = cardbattle::PlayerDeckInfo::kDeckCount;

  static bool IsDeckIndex(int deck) { return deck >= 0 && deck < kDeckCount; }
  static bool IsSlotIndex(int slot) { return slot >= 0 && slot < kSlotCount; }

  // From the player's lineups: the first eight entries of each, those the player no longer owns as 0, padded
  // with 0 to eight; a strategy the player no longer owns as 0; start turns and the battle lineup as they
  // are.
  void Load(const CGPlayerInfo& player);
  // Whether anything differs from the player's lineups: the battle lineup, an entry (past the end of a
  // player's lineup any non-zero entry differs), a strategy or a start turn.
  bool NeedsUpdate(const cardbattle::PlayerDeckInfo& saved) const;
  // Cards and strategies the player no longer owns become 0, so that they are never sent.
  void DropUnowned(const CGPlayerInfo& player);
  // What the save request carries: each lineup's eight entries in slot order, a lineup of only zeros as an
  // empty list.
  cardbattle::PlayerDeckInfo ForSave() const;
  // The saved lineups after a successful save: an all-zero lineup becomes an empty list.
  void StoreInto(cardbattle::PlayerDeckInfo& saved) const;

  // The cost sum of a lineup's owned cards.
  int Cost(int deck, const CGPlayerInfo& player) const;
  // Whether the battle lineup holds a card the player owns (a battle lineup outside 0..3 holds none). A card
  // gone since it was put in does not count: it would be sent as an empty slot.
  bool BattleDeckHasCard(const CGPlayerInfo& player) const;
  long long Entry(int deck, int slot) const;
  void SetEntry(int deck, int slot, long long cardUid);

  cardbattle::PlayerDeckInfo m_deckInfo;
};
