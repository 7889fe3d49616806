#pragma once

#include "core/reward/CGReward.h"

// A daily gift for players from level "param1" of the first entry, once a day.
class CGDailyLoginTempReward : public CGReward {
 public:
  CGDailyLoginTempReward() : CGReward(E_DAILY_LOGIN_TEMP) {}

  // Offered when not taken today and the player's level reaches the threshold.
  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress) override;
};
