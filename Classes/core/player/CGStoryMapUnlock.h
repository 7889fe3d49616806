#pragma once

#include <set>

class CGBattleFieldInfo;
class CGLevelInfoManager;
class CGPlayerLevelProcess;

// Which battle fields and campaigns of the story map the player's progress has opened.
class CGStoryMapUnlock {
 public:
  // A field opens when one of its levels has no prerequisite or a cleared one; false for null.
  static bool CheckBattleFieldEnable(const CGBattleFieldInfo* field, const CGPlayerLevelProcess& progress);
  // A field's campaign opens when every level of the field is cleared; false for null or a field without one.
  static bool CheckCampaignEnable(const CGBattleFieldInfo* field, const CGPlayerLevelProcess& progress);

  // Add the ids of the open battle fields, respectively of the open campaigns of all fields.
  static void GetEnabledBattleField(const CGLevelInfoManager& levels, const CGPlayerLevelProcess& progress,
                                    std::set<int>& fieldIds);
  static void GetEnabledCampaign(const CGLevelInfoManager& levels, const CGPlayerLevelProcess& progress,
                                 std::set<int>& campaignIds);
};
