/*
 * Gives reference access to the player's owned records and builds the sorted card list that
 * getValue_showcard reads by position. That list holds copies, so calcShowCardVectorInfo has to
 * run again before it reflects later changes to the card map.
 */
#include "core/player/CGPlayerInfo.h"

#include <algorithm>

namespace {

// The entry of a key, or a default value reset on every miss, so that a lookup never inserts.
template <class Map>
typename Map::mapped_type& entryOrDefault(Map& map, const typename Map::key_type& key) {
  // One object per map type, shared by all misses: a reference from an earlier miss is reset by
  // the next one, and anything written to it never reaches the map.
  static typename Map::mapped_type missing;
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  missing = typename Map::mapped_type();
  return missing;
}

}  // namespace

cardbattle::CardInfo& CGPlayerInfo::getValue_showcard(int i) {
  static cardbattle::CardInfo missing;
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  if (i < 0 || static_cast<size_t>(i) >= m_showCardVector.size()) {
    missing = cardbattle::CardInfo();
    return missing;
  }
  return m_showCardVector[static_cast<size_t>(i)];
}

cardbattle::CardInfo& CGPlayerInfo::getValue_card(long long uid) { return entryOrDefault(m_vectorCardsInfo, uid); }

cardbattle::StrategyInfo& CGPlayerInfo::getValue_strategy(long long uid) {
  return entryOrDefault(m_mapStrategyInfo, uid);
}

cardbattle::StrategyPieceInfo& CGPlayerInfo::getValue_strategypiece(int strategyId) {
  return entryOrDefault(m_mapStrategyPieceInfo, strategyId);
}

cardbattle::InscriptionInfo& CGPlayerInfo::getValue_inscription(int inscriptionId) {
  return entryOrDefault(m_mapInscriptionInfo, inscriptionId);
}

void CGPlayerInfo::calcShowCardVectorInfo() {
  m_showCardVector.clear();
  for (const auto& entry : m_vectorCardsInfo) m_showCardVector.push_back(entry.second);
  // The stable sort keeps cards that CardSort ranks equal in the order of the map, so rebuilding
  // the list does not shuffle them.
  std::stable_sort(m_showCardVector.begin(), m_showCardVector.end(), cardbattle::CardSort);
}
