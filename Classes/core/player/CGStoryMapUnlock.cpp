/*
 * Works out which story maps and campaigns are open by comparing each field's levels with the
 * player's cleared levels. The two Get functions run the matching check over the whole field table
 * and add the ids that pass, without clearing the given set first.
 */
#include "core/player/CGStoryMapUnlock.h"

#include <algorithm>

#include "core/level/CGLevelInfoManager.h"
#include "core/record/CGPlayerLevelProcess.h"

bool CGStoryMapUnlock::CheckBattleFieldEnable(const CGBattleFieldInfo* field,
                                              const CGPlayerLevelProcess& progress) {
  if (field == nullptr) return false;
  // One reachable level opens the field: a negative m_preid means no level has to be cleared
  // before it. A field without levels stays closed.
  return std::any_of(field->m_levels.begin(), field->m_levels.end(), [&progress](const CGLevelInfo* level) {
    return level->m_preid < 0 || progress.IsLevelCleared(level->m_preid);
  });
}

bool CGStoryMapUnlock::CheckCampaignEnable(const CGBattleFieldInfo* field,
                                           const CGPlayerLevelProcess& progress) {
  if (field == nullptr || field->m_campaign == nullptr) return false;
  // Here each level of the field must be cleared. A field that has a campaign but no levels
  // passes, because all_of is true for an empty range.
  return std::all_of(field->m_levels.begin(), field->m_levels.end(),
                     [&progress](const CGLevelInfo* level) { return progress.IsLevelCleared(level->m_id); });
}

void CGStoryMapUnlock::GetEnabledBattleField(const CGLevelInfoManager& levels,
                                             const CGPlayerLevelProcess& progress, std::set<int>& fieldIds) {
  for (const auto& [id, field] : levels.GetBattleFields()) {
    if (CheckBattleFieldEnable(&field, progress)) fieldIds.insert(id);
  }
}

void CGStoryMapUnlock::GetEnabledCampaign(const CGLevelInfoManager& levels,
                                          const CGPlayerLevelProcess& progress, std::set<int>& campaignIds) {
  for (const auto& entry : levels.GetBattleFields()) {
    const CGBattleFieldInfo& field = entry.second;
    // The check has already ruled out a null m_campaign, so reading its id needs no further test.
    // The set receives campaign ids, not field ids.
    if (CheckCampaignEnable(&field, progress)) campaignIds.insert(field.m_campaign->m_id);
  }
}
