#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The total paid reaches "param1".
class CGPlayerPayReward : public CGMilestoneReward {
 public:
  CGPlayerPayReward() : CGMilestoneReward(E_PAY) {}

  // The first entry whose threshold is above the total paid; -1 when none.
  int GetNextReward(const CGPlayerInfo& player) const;

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
