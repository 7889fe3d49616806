#pragma once

#include <vector>

#include "common/CGDateTime.h"
#include "core/rank/CGSpecialReward.h"

class TiXmlElement;

// A reward set for a band of player counts and a date window.
class CGRankRewardTemplate {
 public:
  CGRankRewardTemplate();

  // A `RankRewardTemplate` element: "onlinestart" and "onlineend" are required (false without them),
  // "starttime"/"endtime" are dash-separated date-times (2000-01-01 and 2099-01-01 when missing), the
  // `RankReward` and `PtsReward` children fill the reward set.
  bool Load(const TiXmlElement* element);
  // Appends every `RankRewardTemplate` child of `parent` that loads.
  static void LoadAll(const TiXmlElement* parent, std::vector<CGRankRewardTemplate>& templates);

  bool ServesPlayerCount(int players) const { return m_onlineStart <= players && players <= m_onlineEnd; }
  // Whether `when` lies in [m_startTime, m_endTime).
  bool IsValidAt(const CGDateTime& when) const;

  int m_onlineStart = 0;
  int m_onlineEnd = 0;
  CGDateTime m_startTime;
  CGDateTime m_endTime;
  CGSpecialReward m_reward;
};
