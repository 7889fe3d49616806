#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/rank/CGRankRewardTemplate.h"
#include "core/rank/CGSpecialReward.h"

// The daily rank of "DailyRank.xml": its hours, its PP cost and its reward templates in file order.
class CGDailyRankConfig : public CGSingleton<CGDailyRankConfig> {
 public:
  // Reads the root's attributes, then replaces the templates by those that load. 0 when the file or its root
  // `DailyRank` is missing.
  int Load(const std::string& path);

  // Copies into m_reward the set of the first template whose band holds the player count (the first template
  // when none does); false without templates. The date windows are not consulted.
  bool CalcReward(int players);

  std::string m_name;
  std::string m_desc;
  int m_startDayHour = 8;
  int m_endDayHour = 23;
  int m_pp = 1;  // PP a daily-rank battle costs
  std::vector<CGRankRewardTemplate> m_templates;
  CGSpecialReward m_reward;  // chosen by the last CalcReward
};
