#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The stars over all levels reach "param1".
class CGPlayerLevelStarsReward : public CGMilestoneReward {
 public:
  CGPlayerLevelStarsReward() : CGMilestoneReward(E_LEVEL_STARS) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
