#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// Explorations over all levels (the last counter of each level record) reach "param1".
class CGPlayerExploreReward : public CGMilestoneReward {
 public:
  CGPlayerExploreReward() : CGMilestoneReward(E_EXPLORE) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
