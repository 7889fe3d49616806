#pragma once

#include <string>
#include <vector>

#include "common/CGWeekHourList.h"

class CGCampaignInfo;
class CGLevelInfoManager;
class TiXmlElement;

// A weekday event (`WorkdayEvent` element) that opens campaigns in weekly windows. Its pointers are into the
// table that loaded it.
class CGWorkdayEventInfo {
 public:
  // False when it has no "weid". A `Time` without both hours and a campaign id of no loaded campaign are
  // skipped.
  bool Load(const TiXmlElement* element, const CGLevelInfoManager& tables);

  // Whether it lists the campaign of exactly this id.
  bool HasCampaign(int campaignId) const;
  // Whether a window holds the week hour (never without windows).
  bool IsOpenAt(int weekHour) const { return !m_times.IsEmpty() && m_times.IsIn(weekHour); }

  int m_weid = -1;
  int m_type = 1;
  std::string m_name;
  std::string m_tip1;
  std::string m_tip2;
  CGWeekHourList m_times;
  std::vector<const CGCampaignInfo*> m_campaigns;
};
