/*
 * Answers questions about the player's collection from the maps inside the given CGPlayerInfo and
 * keeps no state between calls. Single lookups go through copyEntry, while the card set queries
 * share addCards and differ only in the test they pass to it. The star, level and piece queries
 * also compare the owned records with limits taken from the game's definitions.
 */
#include "core/player/CGPlayerCollectionQuery.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardExp.h"

namespace {

// Assigns `out` only after a hit, which is what lets callers keep a preset value when the key is
// missing.
template <class Map>
bool copyEntry(const Map& map, const typename Map::key_type& key, typename Map::mapped_type& out) {
  auto it = map.find(key);
  if (it == map.end()) return false;
  out = it->second;
  return true;
}

// Tests the card record but collects the map key, so the result holds uids of owned copies, not
// card ids: two copies of one card give two entries.
template <class Keep>
void addCards(const CGPlayerInfo& player, std::set<long long>& uids, Keep keep) {
  for (const auto& [uid, card] : player.m_vectorCardsInfo) {
    if (keep(card)) uids.insert(uid);
  }
}

}  // namespace

bool CGPlayerCollectionQuery::GetCardInfo(const CGPlayerInfo& player, long long uid,
                                          cardbattle::CardInfo& out) {
  return copyEntry(player.m_vectorCardsInfo, uid, out);
}

bool CGPlayerCollectionQuery::GetStrategyInfo(const CGPlayerInfo& player, long long uid,
                                              cardbattle::StrategyInfo& out) {
  return copyEntry(player.m_mapStrategyInfo, uid, out);
}

bool CGPlayerCollectionQuery::GetInscriptionInfo(const CGPlayerInfo& player, int id,
                                                 cardbattle::InscriptionInfo& out) {
  return copyEntry(player.m_mapInscriptionInfo, id, out);
}

void CGPlayerCollectionQuery::GetSameCards(const CGPlayerInfo& player, int cardId,
                                           std::set<long long>& uids) {
  addCards(player, uids, [cardId](const cardbattle::CardInfo& card) { return card.m_CardID == cardId; });
}

void CGPlayerCollectionQuery::GetAllCards(const CGPlayerInfo& player, std::set<long long>& uids) {
  addCards(player, uids, [](const cardbattle::CardInfo&) { return true; });
}

void CGPlayerCollectionQuery::GetAllStrategies(const CGPlayerInfo& player, std::set<long long>& uids) {
  for (const auto& entry : player.m_mapStrategyInfo) uids.insert(entry.first);
}

void CGPlayerCollectionQuery::GetMaxStarsCards(const CGPlayerInfo& player, std::set<long long>& uids) {
  addCards(player, uids, [](const cardbattle::CardInfo& card) {
    const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
    // An exact match, not a minimum: with a maximum of 5, a card at 5 stars is kept and one at 4
    // is not.
    return definition != nullptr && card.m_Stars == definition->GetMaxStar();
  });
}

void CGPlayerCollectionQuery::GetMaxLevelCards(const CGPlayerInfo& player, std::set<long long>& uids) {
  addCards(player, uids, [](const cardbattle::CardInfo& card) {
    // The cap follows the card's present stars, so a card can be listed here while it still has
    // stars to gain.
    return card.m_Level >= cardbattle::CardExp::GetMaxLevelByCardStars(card.m_Stars);
  });
}

int CGPlayerCollectionQuery::CheckCanExchangeStrategyNumber(const CGPlayerInfo& player) {
  int count = 0;
  for (const auto& [strategyId, pieces] : player.m_mapStrategyPieceInfo) {
    const cardbattle::CardBattleStrategy* definition =
        cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategyId);
    // Counts stacks, not possible exchanges: with a price of 10, a stack of 25 pieces adds one and
    // a stack of 9 adds none.
    if (definition != nullptr && pieces.m_count >= definition->GetExchangePiece()) ++count;
  }
  return count;
}
