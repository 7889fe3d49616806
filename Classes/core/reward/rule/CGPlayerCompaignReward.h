#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The kept values of all campaign records add up to "param1".
class CGPlayerCompaignReward : public CGMilestoneReward {
 public:
  CGPlayerCompaignReward() : CGMilestoneReward(E_CAMPAIGN) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
