#pragma once

#include <vector>

class SocketPackage;
class SocketPackageIn;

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

  // Writes the record; each lineup's size is stored into m_deckCardCount on the way.
  void create(SocketPackage* package);
  // Reads the record into emptied lineups.
  int parse(SocketPackageIn* package);

  bool IsCardInDecks(long long cardUid) const;
  bool IsStrategyInDecks(long long strategyUid) const;

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_currentDeck);
    for (int deck = 0; deck < kDeckCount; ++deck) {
      int count = v.template list<short>(s.m_deckCards[deck]);
      if constexpr (!V::kWrites) s.m_deckCardCount[deck] = static_cast<short>(count < 0 ? 0 : count);
    }
    for (auto& strategy : s.m_deckStrategy) v.field(strategy);
    for (auto& turn : s.m_strategyStartTurn) v.field(turn);
  }
};

}  // namespace cardbattle
