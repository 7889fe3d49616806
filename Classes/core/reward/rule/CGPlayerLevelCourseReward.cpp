/*
 * Sums the player's stars over the levels of one battle field and hands that sum and the entry's
 * required count back through the two reference parameters.
 */
#include "core/reward/rule/CGPlayerLevelCourseReward.h"

#include "core/level/CGLevelInfoManager.h"

bool CGPlayerLevelCourseReward::Measure(const CGPlayerInfo& player, const CGRewardInfo& entry, int& current,
                                        int& threshold) const {
  const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
  const CGBattleFieldInfo* field = levels ? levels->GetBattleFieldInfo(entry.m_param1) : nullptr;
  // Returns before either output is written, so the caller may use them only after true.
  if (!field) return false;
  int stars = 0;
  for (const CGLevelInfo* level : field->m_levels) stars += player.m_levelProcess.GetStarCount(level->m_id);
  current = stars;
  threshold = entry.m_param2;
  return true;
}
