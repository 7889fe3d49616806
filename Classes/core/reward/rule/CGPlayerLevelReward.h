/*
 * Declares a milestone rule that gives its base class a reward type and supplies only the
 * measurement itself.
 */
#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The player level reaches "param1".
class CGPlayerLevelReward : public CGMilestoneReward {
 public:
  CGPlayerLevelReward() : CGMilestoneReward(E_PLAYER_LEVEL) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
