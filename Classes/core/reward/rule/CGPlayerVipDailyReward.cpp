/*
 * Serves a daily gift by matching "param1" of the entries with the player's VIP level. The
 * displayed list, the offer and the unlocked indices each run that same match over the shared
 * entries.
 */
#include "core/reward/rule/CGPlayerVipDailyReward.h"

std::vector<CGRewardInfo> CGPlayerVipDailyReward::GetDisplayRewardsInfo(const CGPlayerInfo& player) {
  m_displayEntries.clear();
  for (const CGRewardInfo& entry : m_entries) {
    if (entry.m_param1 == player.m_baseInfo.m_vip) m_displayEntries.push_back(entry);
  }
  return m_displayEntries;
}

bool CGPlayerVipDailyReward::CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry,
                                             SRewardProgress& progress) {
  progress = ProgressOf(player);
  // On false, progress has already been filled in, while entry is still untouched.
  if (TakenToday(progress) || player.m_baseInfo.m_vip <= 0) return false;
  progress.m_step = 0;
  const CGRewardInfo* chosen = nullptr;
  for (const CGRewardInfo& candidate : m_entries) {
    // There is no break, so a later entry of the same level replaces an earlier one.
    if (candidate.m_param1 == player.m_baseInfo.m_vip) chosen = &candidate;
  }
  if (chosen) entry = *chosen;
  entry.m_bReached = true;
  // The new time goes only into the caller's progress; the player is const here.
  progress.m_time = Now();
  if (chosen) entry.SetRewardText(chosen->m_reward, chosen->GetFirstAmount());
  return true;
}

void CGPlayerVipDailyReward::GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices) {
  for (int i = 0; i < GetEntryCount(); ++i) {
    if (m_entries[static_cast<size_t>(i)].m_param1 == player.m_baseInfo.m_vip) indices.insert(i);
  }
}
