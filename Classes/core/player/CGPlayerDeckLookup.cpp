/*
 * Resolves a lineup's stored uids to the player's own card and strategy records, so changes made
 * through the returned pointers reach the collection itself.
 */
#include "core/player/CGPlayerDeckLookup.h"

namespace {

template <class Map>
typename Map::mapped_type* findOwned(Map& map, long long uid) {
  // Uses find because operator[] would insert an empty record for an unknown uid.
  auto it = map.find(uid);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int CGPlayerDeckLookup::CardCount(const CGPlayerInfo& player, int deck) {
  if (!IsDeckIndex(deck)) return 0;
  return static_cast<int>(player.m_PlayerDeckInfo.m_deckCards[deck].size());
}

cardbattle::CardInfo* CGPlayerDeckLookup::Card(CGPlayerInfo& player, int deck, int slot) {
  // Also covers a bad lineup index: CardCount gives 0 for it, so every slot fails here before
  // m_deckCards is indexed.
  if (slot < 0 || slot >= CardCount(player, deck)) return nullptr;
  return findOwned(player.m_vectorCardsInfo,
                   player.m_PlayerDeckInfo.m_deckCards[deck][static_cast<size_t>(slot)]);
}

cardbattle::StrategyInfo* CGPlayerDeckLookup::Strategy(CGPlayerInfo& player, int deck) {
  if (!IsDeckIndex(deck)) return nullptr;
  return findOwned(player.m_mapStrategyInfo, player.m_PlayerDeckInfo.m_deckStrategy[deck]);
}
