/*
 * Plugs the invitation count into the milestone rule, which does the ordering and comparing; this
 * class adds only type and Measure.
 */
#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The players invited reach "param1".
class CGPlayerInviteCountReward : public CGMilestoneReward {
 public:
  CGPlayerInviteCountReward() : CGMilestoneReward(E_INVITE_COUNT) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
};
