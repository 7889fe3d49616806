#pragma once

#include "core/reward/rule/CGMilestoneReward.h"

// The player was invited ("1/1"); nothing is offered to a player who was not, and no entry counts as
// unlocked.
class CGPlayerInvitedReward : public CGMilestoneReward {
 public:
  CGPlayerInvitedReward() : CGMilestoneReward(E_INVITED) {}

 protected:
  bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
               int& threshold) const override;
  bool UnlocksEntries() const override { return false; }
  bool Offers(const CGPlayerInfo& player) const override { return player.m_baseInfo.m_invited != 0; }
};
