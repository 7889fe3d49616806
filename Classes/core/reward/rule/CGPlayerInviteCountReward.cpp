/*
 * Measures progress from the stored invitation count, so nothing is counted here and every entry
 * sees the same value.
 */
#include "core/reward/rule/CGPlayerInviteCountReward.h"

bool CGPlayerInviteCountReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                        int& threshold) const {
  current = player.m_baseInfo.m_inviteCount;
  threshold = entry.m_param1;
  return true;
}
