#pragma once

#include <string>
#include <vector>

#include "core/reward/CGRewardEntry.h"

// One entry of a reward rule: the entry as read, and what the rules make of it for a player.
class CGRewardInfo : public CGRewardEntry {
 public:
  static constexpr size_t kRewardTextCapacity = 128;

  const std::vector<CGGeneralRewardInfo>& GetRewards() const { return m_rewards.m_rewards; }
  // The amount of the first item; 0 when the entry has none.
  int GetFirstAmount() const;
  // m_reward becomes `format` (a text of the table) with one integer, cut to 127 bytes.
  void SetRewardText(const std::string& format, int amount);
  // Sets m_bReached and the "current/threshold" progress text.
  void SetProgress(int current, int threshold);

  std::string m_progress;  // "%d/%d" of current and threshold
  int m_ruleId = -1;
  bool m_bReached = false;
};
