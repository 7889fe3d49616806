#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// Total logins reach the entry's "param1"; no entry counts as unlocked.
class CGTotalLoginReward : public CGMilestoneReward {
 public:
  CGTotalLoginReward() : CGMilestoneReward(E_TOTAL_LOGIN) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
  bool UnlocksEntries() const override { return false; }
};
