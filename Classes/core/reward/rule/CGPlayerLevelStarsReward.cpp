/*
 * Takes the star count without naming a level, sets it against "param1" and succeeds for any
 * entry.
 */
#include "core/reward/rule/CGPlayerLevelStarsReward.h"

bool CGPlayerLevelStarsReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                       int& threshold) const {
  current = player.m_levelProcess.GetStarCount();
  threshold = entry.m_param1;
  return true;
}
