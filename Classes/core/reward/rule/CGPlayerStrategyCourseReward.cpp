/*
 * Counts the owned strategies that meet a minimum level and reports that count against the
 * required number.
 */
#include "core/reward/rule/CGPlayerStrategyCourseReward.h"

bool CGPlayerStrategyCourseReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry,
                                           int& current, int& threshold) const {
  int count = 0;
  for (const auto& owned : player.m_mapStrategyInfo) {
    // With a minimum of 3, levels 2, 3 and 5 count as two.
    if (owned.second.m_Level >= entry.m_param1) ++count;
  }
  current = count;
  threshold = entry.m_param2;
  return true;
}
