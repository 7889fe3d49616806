/*
 * Offers one gift a day from the first entry, scaled by Multiplier. Only the caller's copy is
 * scaled, so the stored amount is never multiplied twice.
 */
#include "core/reward/rule/CGDailyLoginReward.h"

#include <algorithm>
#include <climits>

bool CGDailyLoginReward::Load(const TiXmlElement* element) {
  if (!CGReward::Load(element)) return false;
  if (!m_entries.empty()) {
    for (CGGeneralRewardInfo& item : m_entries.front().m_rewards.m_rewards)
      item.m_type = CGGeneralRewardInfo::E_GOLD;
  }
  return true;
}

bool CGDailyLoginReward::CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry,
                                         SRewardProgress& progress) {
  progress = ProgressOf(player);
  if (TakenToday(progress) || m_entries.empty()) return false;
  entry = m_entries.front();
  // Multiplied in 64 bits, then clamped: level 30 times 100 gives 3000, while a huge product stops
  // at INT_MAX.
  long long product = static_cast<long long>(Multiplier(player)) * entry.GetFirstAmount();
  int amount = static_cast<int>(std::clamp<long long>(product, INT_MIN, INT_MAX));
  if (entry.GetRewardCount() > 0) {
    CGGeneralRewardInfo& first = entry.m_rewards.m_rewards.front();
    first.m_value = first.m_value1 = amount;
  }
  entry.SetRewardText(m_entries.front().m_reward, amount);
  entry.m_bReached = true;
  progress.m_step = 0;
  progress.m_time = Now();
  // For an amount of 0, entry and progress are filled anyway, so go by the result.
  return amount != 0;
}
