/*
 * Measures progress as one counter summed over all level records.
 */
#include "core/reward/rule/CGPlayerExploreReward.h"

#include <algorithm>
#include <climits>

bool CGPlayerExploreReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                    int& threshold) const {
  // Summed in 64 bits, then clamped to the int that Measure hands back.
  long long sum = 0;
  for (const auto& level : player.m_levelProcess.m_levels) sum += level.second.m_counters[3];
  current = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  threshold = entry.m_param1;
  return true;
}
