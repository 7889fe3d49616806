/*
 * Declares a milestone rule with two parameters: the first filters which strategies count, the
 * second is the count to reach.
 */
#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// "param2" strategies of at least level "param1".
class CGPlayerStrategyCourseReward : public CGMilestoneReward {
 public:
  CGPlayerStrategyCourseReward() : CGMilestoneReward(E_STRATEGY_COURSE) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
