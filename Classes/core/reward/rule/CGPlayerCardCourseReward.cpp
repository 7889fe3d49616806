/*
 * Recounts the player's matching cards for each entry, as the conditions differ between entries.
 */
#include "core/reward/rule/CGPlayerCardCourseReward.h"

#include "cardbattle/data/CardBaseInfo.h"

bool CGPlayerCardCourseReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                       int& threshold) const {
  int count = 0;
  for (const auto& owned : player.m_vectorCardsInfo) {
    const cardbattle::CardInfo& card = owned.second;
    const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
    // Rarity must match exactly, stars and level are minimums: with 3, 2, 10, a rarity 4 card
    // never counts. Cards without a definition are skipped.
    if (definition && definition->GetRare() == entry.m_param1 && card.m_Stars >= entry.m_param2 &&
        card.m_Level >= entry.m_param3) {
      ++count;
    }
  }
  current = count;
  threshold = entry.m_param4;
  return true;
}
