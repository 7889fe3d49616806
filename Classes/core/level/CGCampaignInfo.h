#pragma once

#include <string>
#include <vector>

#include "core/level/CGCampaignFloor.h"
#include "core/level/CGOptionalRewards.h"

class TiXmlElement;

// A campaign (`Campaign` element): a tower of floors fought one after another.
class CGCampaignInfo {
 public:
  // Reads a fresh record. False when it has no "id" or a floor fails. Card and card-pool rewards take
  // `campaignTrade`.
  bool Load(const TiXmlElement* element, bool campaignTrade);

  int GetFloorCount() const { return static_cast<int>(m_floors.size()); }
  // Floor i, or null.
  const CGCampaignFloor* GetFloor(int index) const;

  int m_id = -1;
  std::string m_name;
  std::string m_desc;
  std::string m_warning;
  int m_x = 0;
  int m_y = 0;
  int m_daycount = -1;  // resets allowed per day; -1 when the table gives none
  int m_backGround = 0;
  int m_ai = 0;
  std::vector<CGCampaignFloor> m_floors;
  CGOptionalRewards m_cardPoolReward;
  CGOptionalRewards m_rewardShow;
};
