#pragma once

#include <string>
#include <vector>

#include "core/level/CGCardLevelInfo.h"
#include "core/level/CGOptionalRewards.h"

class TiXmlElement;

// One floor of a campaign: the enemy side and the floor's reward.
struct CGCampaignFloor {
  int m_lv = 1;
  int m_hp = 500;
  int m_strategyId = 0;
  int m_strategyLevel = 1;
  std::string m_name;
  int m_icon = 0;
  int m_ap = 0;
  int m_backGround = 0;
  int m_ai = 0;
  std::vector<CGCardLevelInfo> m_cards;
  CGOptionalRewards m_reward;

  // A `Floor` element: gold and exp rewards become a range of ±5 %, card and card-pool rewards take
  // `campaignTrade`. False when an enemy card fails.
  bool Load(const TiXmlElement* element, bool campaignTrade);
};
