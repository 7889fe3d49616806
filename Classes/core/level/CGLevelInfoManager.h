#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/level/CGBattleFieldInfo.h"
#include "core/level/CGCampaignInfo.h"
#include "core/level/CGLevelInfo.h"
#include "core/level/CGWorkdayEventInfo.h"

class CGPlayerLevelProcess;

// The story map of "LevelInfo.xml": story levels, campaigns, battle fields and weekday events, each by id.
//
// Entries live until the next Load or Clear: look them up by id when needed rather than keeping pointers.
// A campaign reached through a weekday event is addressed as event id x 1000000 + campaign id; every lookup
// by campaign id takes the id modulo 1000000 unless it says otherwise.
class CGLevelInfoManager : public CGSingleton<CGLevelInfoManager> {
 public:
  static constexpr int kWorkdayCampaignFactor = 1000000;

  CGLevelInfoManager() = default;
  // Battle fields and events point into the manager's own maps.
  CGLevelInfoManager(const CGLevelInfoManager&) = delete;
  CGLevelInfoManager& operator=(const CGLevelInfoManager&) = delete;

  // Clears the tables, then reads all stories, campaigns, battle fields and weekday events, in that order. An
  // element that fails is logged and skipped, and the load then answers 0 although the rest is read; an id
  // already present keeps its first entry. 0 also when the file or its root `Levels` is missing.
  int Load(const std::string& path);
  void Clear();

  const CGLevelInfo* GetLevelInfo(int id) const;
  const CGBattleFieldInfo* GetBattleFieldInfo(int bfid) const;
  const CGCampaignInfo* GetCampaignInfo(int campaignId) const;
  const CGWorkdayEventInfo* GetWorkdayEventInfo(int weid) const;

  // The first battle field (ascending id) holding the level; -1 when none.
  int GetLevelBattleFieldId(int levelId) const;
  // That field's strategy start turn; 0 when there is no field.
  int GetLevelBattleFieldStrategyStartTurn(int levelId) const;
  // The first battle field whose campaign has exactly this id (no modulo); -1 when none.
  int GetCampaignBattleFieldId(int campaignId) const;
  // Appends the level ids of the first battle field that leads to the campaign; false when none does.
  bool GetCampaignPreids(int campaignId, std::vector<int>& levelIds) const;
  // True without a battle field; else when every level of the field is cleared at difficulty 0.
  bool CanCampaignBattle(int campaignId, const CGPlayerLevelProcess& progress) const;
  // True when a battle field leads to the campaign, or a weekday event that lists it is open now.
  bool IsCampaignOpen(int campaignId) const;
  bool IsWorkdayEvent(int campaignId) const;
  // The first weekday event (ascending id) listing the campaign that is open now; null when none.
  const CGWorkdayEventInfo* GetCurrentWorkdayEventInfo(int campaignId) const;
  // The first weekday event open now.
  const CGWorkdayEventInfo* GetCurrentWorkdayEventInfo() const;

  // event id x 1000000 + campaign id modulo 1000000; a null event counts as id 0.
  static int GetWorkdayEventId(const CGWorkdayEventInfo* event, int campaignId);
  static int GetCampaignStartWeekday(int campaignId) { return campaignId / kWorkdayCampaignFactor; }

  const std::map<int, CGLevelInfo>& GetLevels() const { return m_levels; }
  const std::map<int, CGCampaignInfo>& GetCampaigns() const { return m_campaigns; }
  const std::map<int, CGBattleFieldInfo>& GetBattleFields() const { return m_battleFields; }
  const std::map<int, CGWorkdayEventInfo>& GetWorkdayEvents() const { return m_workdayEvents; }

  bool m_battleTrade = true;    // card rewards of level battles are tradeable
  bool m_campaignTrade = true;  // card rewards of campaigns are tradeable

 private:
  const CGBattleFieldInfo* FieldOfLevel(int levelId) const;
  const CGBattleFieldInfo* FieldOfCampaign(int campaignId) const;

  std::map<int, CGLevelInfo> m_levels;
  std::map<int, CGCampaignInfo> m_campaigns;
  std::map<int, CGBattleFieldInfo> m_battleFields;
  std::map<int, CGWorkdayEventInfo> m_workdayEvents;
};
