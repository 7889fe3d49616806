#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The card guide holds "param1" card kinds.
class CGCardGuideReward : public CGMilestoneReward {
 public:
  CGCardGuideReward() : CGMilestoneReward(E_CARD_GUIDE) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
