#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// "param4" cards of rarity "param1" with at least "param2" stars and level "param3".
class CGPlayerCardCourseReward : public CGMilestoneReward {
 public:
  CGPlayerCardCourseReward() : CGMilestoneReward(E_CARD_COURSE) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
