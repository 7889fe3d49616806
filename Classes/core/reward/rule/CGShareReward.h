#pragma once

#include "core/reward/CGReward.h"

// The share gift: the first entry once a day, reached when the player shared today.
class CGShareReward : public CGReward {
 public:
  CGShareReward() : CGReward(E_SHARE) {}

  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress) override;
};
