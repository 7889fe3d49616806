/*
 * Measures the total paid and finds the next pay step by scanning the entries.
 */
#include "core/reward/rule/CGPlayerPayReward.h"

bool CGPlayerPayReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                int& threshold) const {
  current = player.m_baseInfo.m_totalpay;
  threshold = entry.m_param1;
  return true;
}

// An equal threshold counts as passed: with entries 10, 50, 100 and 50 paid the result is 2. The
// entries must ascend for this to be the nearest step.
int CGPlayerPayReward::GetNextReward(const CGPlayerInfo& player) const {
  for (int i = 0; i < GetEntryCount(); ++i) {
    if (m_entries[static_cast<size_t>(i)].m_param1 > player.m_baseInfo.m_totalpay) return i;
  }
  return -1;
}
