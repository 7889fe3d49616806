#pragma once

#include <vector>

#include "core/reward/CGReward.h"

// The daily gift of the player's VIP level: the entries whose "param1" is that level.
class CGPlayerVipDailyReward : public CGReward {
 public:
  CGPlayerVipDailyReward() : CGReward(E_VIP_DAILY) {}

  // The entries of the player's VIP level; kept as the last list shown.
  std::vector<CGRewardInfo> GetDisplayRewardsInfo(const CGPlayerInfo& player) override;
  // Offered once a day to a VIP player: the last entry of the level (when there is one).
  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress) override;
  // Every entry of the player's VIP level.
  void GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices) override;

  std::vector<CGRewardInfo> m_displayEntries;
};
