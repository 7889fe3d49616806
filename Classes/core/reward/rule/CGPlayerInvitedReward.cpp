/*
 * Reduces m_invited to 0 or 1 against a fixed threshold of 1, ignoring the entry's parameters.
 */
#include "core/reward/rule/CGPlayerInvitedReward.h"

bool CGPlayerInvitedReward::Measure(const CGPlayerInfo& player, const CGRewardInfo&, int& current,
                                    int& threshold) const {
  current = player.m_baseInfo.m_invited > 0 ? 1 : 0;
  threshold = 1;
  return true;
}
