#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/reward/CGReward.h"

// The reward rules of "Rewards.xml" in file order. A reward id names one entry: rule id x 65536 + entry
// index. Rules live until the next Load or Clear: keep ids, not pointers.
class CGRewardManager : public CGSingleton<CGRewardManager> {
 public:
  static constexpr int kEntryBits = 16;

  // Empties the manager, then makes the rule of each root child's name (other names are skipped) and loads
  // it; card rewards of a loaded rule are made untradeable, a rule that fails is logged and dropped. False
  // when the file or its root `Rewards` is missing.
  bool Load(const std::string& path);
  void Clear() { m_rewards.clear(); }

  // The first rule of that type or id; null when none.
  CGReward* GetRewardByType(int type) const;
  CGReward* GetRewardById(int id) const;
  int GetRewardCount() const { return static_cast<int>(m_rewards.size()); }

  // The next entry of the first rule of that id, marked with the rule id; false when there is no such rule.
  bool CheckNextReward(int ruleId, const CGPlayerInfo& player, CGRewardInfo& entry,
                       CGReward::SRewardProgress& progress) const;
  // Replaces `out` by the next entry of every rule that offers one, in rule order.
  void CheckAllNextReward(const CGPlayerInfo& player, std::vector<CGRewardInfo>& out) const;
  // Adds the reward id of every unlocked entry of every rule.
  void GetAllUnlockedReward(const CGPlayerInfo& player, std::set<int>& ids) const;
  // Copies the entry that a reward id names; false when there is no such rule or entry.
  bool GetRewardInfo(int rewardId, CGRewardInfo& out) const;

  static int MakeRewardId(int ruleId, int index);

 private:
  static std::unique_ptr<CGReward> MakeRule(const char* elementName);

  std::vector<std::unique_ptr<CGReward>> m_rewards;
};
