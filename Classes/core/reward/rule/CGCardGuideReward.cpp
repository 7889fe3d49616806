/*
 * Measures progress as the size of m_cardGuide.m_cards; the base rule compares it with the
 * threshold.
 */
#include "core/reward/rule/CGCardGuideReward.h"

bool CGCardGuideReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                int& threshold) const {
  current = static_cast<int>(player.m_cardGuide.m_cards.size());
  threshold = entry.m_param1;
  return true;
}
