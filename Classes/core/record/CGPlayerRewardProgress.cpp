/*
 * Looks reward progress up by id; on a miss `out` keeps its old m_time.
 */
#include "core/record/CGPlayerRewardProgress.h"

bool CGPlayerRewardProgress::GetRewardProgress(int rewardId, SRewardProgress& out) const {
  auto it = m_progress.find(rewardId);
  if (it == m_progress.end()) {
    out.m_rewardId = rewardId;
    out.m_step = -1;
    return false;
  }
  out = it->second;
  return true;
}
