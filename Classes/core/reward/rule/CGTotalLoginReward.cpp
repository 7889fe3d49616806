/*
 * Reports the player's total login count as the current value and "param1" as the threshold.
 */
#include "core/reward/rule/CGTotalLoginReward.h"

bool CGTotalLoginReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                 int& threshold) const {
  current = player.m_baseInfo.m_totalLogin;
  threshold = entry.m_param1;
  return true;
}
