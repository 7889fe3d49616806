/*
 * Measures progress as a sum over the campaign records, 0 when there are none.
 */
#include "core/reward/rule/CGPlayerCompaignReward.h"

#include <algorithm>
#include <climits>

bool CGPlayerCompaignReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                     int& threshold) const {
  // Summed in 64 bits and clamped, so large totals cannot wrap around.
  long long sum = 0;
  for (const auto& campaign : player.m_levelProcess.m_campaigns) sum += campaign.second.m_value;
  current = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  threshold = entry.m_param1;
  return true;
}
