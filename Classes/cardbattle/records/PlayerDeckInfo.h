#pragma once

#include <vector>

#include "common/wire/WireRecord.h"

namespace cardbattle {

// The player's four lineups: card instance ids, strategy instance id and strategy start turn of each.
class PlayerDeckInfo {
 public:
  static constexpr int kDeckCount = 4;

  short m_currentDeck = 0;
  short m_deckCardCount[kDeckCount] = {};
  std::vector<long long> m_deckCards[kDeckCount];
  long long m_deckStrategy[kDeckCount] = {};
  int m_strategyStartTurn[kDeckCount] = {};

  // create writes the record and stores each lineup's size into m_deckCardCount on the way; parse reads it into
  // emptied lineups.
  WIRE_IO()

  bool IsCardInDecks(long long cardUid) const;
  bool IsStrategyInDecks(long long strategyUid) const;

  template <class Io>
  bool wireFields(Io& io) {
    if constexpr (!Io::kReading) StoreCardCounts();
    bool ok = io(m_currentDeck, m_deckCards[0], m_deckCards[1], m_deckCards[2], m_deckCards[3], m_deckStrategy,
                 m_strategyStartTurn);
    if constexpr (Io::kReading) StoreCardCounts();
    return ok;
  }

 private:
  void StoreCardCounts();
};

}  // namespace cardbattle
