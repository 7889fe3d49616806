/*
 * Keeps the stored deck sizes in step with the card lists and searches all decks for a card or
 * strategy by its unique id.
 */
#include "cardbattle/records/PlayerDeckInfo.h"

#include <algorithm>
#include <climits>


namespace cardbattle {

void PlayerDeckInfo::StoreCardCounts() {
  for (int deck = 0; deck < kDeckCount; ++deck) {
    // Capped before narrowing, so 40000 cards store as 32767 rather than a negative count.
    m_deckCardCount[deck] = static_cast<short>(std::min<size_t>(m_deckCards[deck].size(), SHRT_MAX));
  }
}

bool PlayerDeckInfo::IsCardInDecks(long long cardUid) const {
  for (const std::vector<long long>& cards : m_deckCards) {
    if (std::find(cards.begin(), cards.end(), cardUid) != cards.end()) return true;
  }
  return false;
}

bool PlayerDeckInfo::IsStrategyInDecks(long long strategyUid) const {
  return std::find(std::begin(m_deckStrategy), std::end(m_deckStrategy), strategyUid) != std::end(m_deckStrategy);
}

}  // namespace cardbattle
