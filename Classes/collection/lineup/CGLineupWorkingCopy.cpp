/*
 * Keeps an editable copy of the player's lineups apart from the saved ones. Load fills it at a
 * fixed length, the setters change it, NeedsUpdate compares it with the saved record, and
 * StoreInto writes it back in the saved form. DropUnowned belongs before ForSave, as ownership can
 * change while the editor is open. Ownership is judged by the player's card and strategy maps,
 * with 0 and negative uids never owned.
 */
#include "collection/lineup/CGLineupWorkingCopy.h"

#include <algorithm>

#include "core/record/CGPlayerInfo.h"

namespace {

bool OwnsCard(const CGPlayerInfo& player, long long uid) {
  return uid > 0 && player.m_vectorCardsInfo.count(uid) != 0;
}

bool OwnsStrategy(const CGPlayerInfo& player, long long uid) {
  return uid > 0 && player.m_mapStrategyInfo.count(uid) != 0;
}

bool AllZero(const std::vector<long long>& lineup) {
  return std::all_of(lineup.begin(), lineup.end(), [](long long uid) { return uid == 0; });
}

}  // namespace

void CGLineupWorkingCopy::Load(const CGPlayerInfo& player) {
  const cardbattle::PlayerDeckInfo& saved = player.m_PlayerDeckInfo;
  for (int d = 0; d < kDeckCount; ++d) {
    std::vector<long long>& lineup = m_deckInfo.m_deckCards[d];
    lineup.clear();
    const std::vector<long long>& from = saved.m_deckCards[d];
    // Stops at the shorter of the two lengths. A saved list of 2 entries gives 2 here and 6 zeros
    // from the resize below.
    for (size_t k = 0; k < from.size() && k < kSlotCount; ++k)
      lineup.push_back(OwnsCard(player, from[k]) ? from[k] : 0);
    lineup.resize(kSlotCount, 0);
    m_deckInfo.m_deckStrategy[d] =
        OwnsStrategy(player, saved.m_deckStrategy[d]) ? saved.m_deckStrategy[d] : 0;
    m_deckInfo.m_strategyStartTurn[d] = saved.m_strategyStartTurn[d];
  }
  m_deckInfo.m_currentDeck = saved.m_currentDeck;
}

// A card lost since the last save was loaded as 0 but is still in the saved list, so this can
// report a change before the player has edited anything.
bool CGLineupWorkingCopy::NeedsUpdate(const cardbattle::PlayerDeckInfo& saved) const {
  if (m_deckInfo.m_currentDeck != saved.m_currentDeck) return true;
  for (int d = 0; d < kDeckCount; ++d) {
    const std::vector<long long>& lineup = m_deckInfo.m_deckCards[d];
    const std::vector<long long>& from = saved.m_deckCards[d];
    for (size_t k = 0; k < lineup.size(); ++k) {
      // Saved lists may be short or empty: {7, 9} equals a working lineup of 7, 9 and six zeros.
      if (k < from.size() ? lineup[k] != from[k] : lineup[k] != 0) return true;
    }
    if (m_deckInfo.m_deckStrategy[d] != saved.m_deckStrategy[d]) return true;
    if (m_deckInfo.m_strategyStartTurn[d] != saved.m_strategyStartTurn[d]) return true;
  }
  return false;
}

void CGLineupWorkingCopy::DropUnowned(const CGPlayerInfo& player) {
  for (int d = 0; d < kDeckCount; ++d) {
    for (long long& uid : m_deckInfo.m_deckCards[d]) {
      if (!OwnsCard(player, uid)) uid = 0;
    }
    if (!OwnsStrategy(player, m_deckInfo.m_deckStrategy[d])) m_deckInfo.m_deckStrategy[d] = 0;
  }
}

cardbattle::PlayerDeckInfo CGLineupWorkingCopy::ForSave() const {
  cardbattle::PlayerDeckInfo sent;
  // Going through StoreInto keeps the request and the later stored record in the same form.
  StoreInto(sent);
  return sent;
}

void CGLineupWorkingCopy::StoreInto(cardbattle::PlayerDeckInfo& saved) const {
  for (int d = 0; d < kDeckCount; ++d) {
    const std::vector<long long>& lineup = m_deckInfo.m_deckCards[d];
    // The empty list is the saved form of an empty lineup, which NeedsUpdate treats as equal to
    // eight zeros.
    saved.m_deckCards[d] = AllZero(lineup) ? std::vector<long long>() : lineup;
    saved.m_deckStrategy[d] = m_deckInfo.m_deckStrategy[d];
    saved.m_strategyStartTurn[d] = m_deckInfo.m_strategyStartTurn[d];
  }
  saved.m_currentDeck = m_deckInfo.m_currentDeck;
}

int CGLineupWorkingCopy::Cost(int deck, const CGPlayerInfo& player) const {
  if (!IsDeckIndex(deck)) return 0;
  int total = 0;
  for (long long uid : m_deckInfo.m_deckCards[deck]) {
    // Empty slots and cards missing from the collection add nothing to the sum.
    auto card = uid > 0 ? player.m_vectorCardsInfo.find(uid) : player.m_vectorCardsInfo.end();
    if (card != player.m_vectorCardsInfo.end()) total += card->second.GetCost();
  }
  return total;
}

bool CGLineupWorkingCopy::BattleDeckHasCard(const CGPlayerInfo& player) const {
  const int deck = m_deckInfo.m_currentDeck;
  if (!IsDeckIndex(deck)) return false;
  const std::vector<long long>& lineup = m_deckInfo.m_deckCards[deck];
  return std::any_of(lineup.begin(), lineup.end(), [&](long long uid) { return OwnsCard(player, uid); });
}

long long CGLineupWorkingCopy::Entry(int deck, int slot) const {
  if (!IsDeckIndex(deck) || slot < 0) return 0;
  const std::vector<long long>& lineup = m_deckInfo.m_deckCards[deck];
  return static_cast<size_t>(slot) < lineup.size() ? lineup[static_cast<size_t>(slot)] : 0;
}

void CGLineupWorkingCopy::SetEntry(int deck, int slot, long long cardUid) {
  if (!IsDeckIndex(deck) || !IsSlotIndex(slot)) return;
  std::vector<long long>& lineup = m_deckInfo.m_deckCards[deck];
  // Before Load the lineup may still be shorter than eight, so it is grown before the write.
  if (static_cast<size_t>(slot) >= lineup.size()) lineup.resize(kSlotCount, 0);
  lineup[static_cast<size_t>(slot)] = cardUid;
}
