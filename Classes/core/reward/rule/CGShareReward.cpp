/*
 * Offers the first entry unless it was taken today or the list is empty, filling entry and
 * progress for the caller.
 */
#include "core/reward/rule/CGShareReward.h"

#include "core/player/CGPlayerClientInfoManager.h"

bool CGShareReward::CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry,
                                    SRewardProgress& progress) {
  progress = ProgressOf(player);
  if (TakenToday(progress) || m_entries.empty()) return false;
  entry = m_entries.front();
  progress.m_step = 0;
  progress.m_time = Now();
  // The offer is made even before a share; this flag tells whether one happened on the current
  // day.
  entry.m_bReached =
      CGDateTime::IsSameDay(CGPlayerClientInfoManager::Instance()->m_ShareTime, progress.m_time);
  return true;
}
