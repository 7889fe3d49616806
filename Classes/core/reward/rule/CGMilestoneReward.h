#pragma once

#include "core/reward/CGReward.h"

// A rule of entries taken in order, each reached when a value of the player meets the entry's threshold
// (logins, levels, cards, strategies, stars, explorations, campaigns, payments, invitations, the card guide).
class CGMilestoneReward : public CGReward {
 public:
  using CGReward::CGReward;

  // The entry after the last one taken; its date becomes now when it is reached.
  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress) override;
  // Every entry after the last one taken whose threshold is met, unless the rule unlocks nothing.
  void GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices) override;
  // Reached when the current value is at least the threshold; progress text "current/threshold".
  bool CheckReward(const CGPlayerInfo& player, CGRewardInfo& entry) override;

 protected:
  // The player's current value and the entry's threshold; false when the entry cannot be measured.
  virtual bool Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                       int& threshold) const = 0;
  // Whether reached entries count as unlocked for the new-content check.
  virtual bool UnlocksEntries() const { return true; }
  // Whether the rule offers anything to this player at all.
  virtual bool Offers(const CGPlayerInfo&) const { return true; }
};
