#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// "param2" stars over the levels of battle field "param1"; an entry of a field that does not exist cannot be
// measured.
class CGPlayerLevelCourseReward : public CGMilestoneReward {
 public:
  CGPlayerLevelCourseReward() : CGMilestoneReward(E_LEVEL_COURSE) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
