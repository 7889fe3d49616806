/*
 * Reports the player's level as the current value and "param1" as the threshold.
 */
#include "core/reward/rule/CGPlayerLevelReward.h"

bool CGPlayerLevelReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                  int& threshold) const {
  current = player.m_baseInfo.m_level;
  threshold = entry.m_param1;
  return true;
}
