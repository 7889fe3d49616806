/*
 * Offers the first entry once a day, with its amount unscaled, from a minimum level on.
 */
#include "core/reward/rule/CGDailyLoginTempReward.h"

bool CGDailyLoginTempReward::CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry,
                                             SRewardProgress& progress) {
  progress = ProgressOf(player);
  if (TakenToday(progress) || m_entries.empty()) return false;
  entry = m_entries.front();
  entry.m_bReached = player.m_baseInfo.m_level >= entry.m_param1;
  entry.SetRewardText(entry.m_reward, entry.GetFirstAmount());
  progress.m_step = 0;
  progress.m_time = Now();
  // Below that level, entry and progress are filled all the same.
  return entry.m_bReached;
}
