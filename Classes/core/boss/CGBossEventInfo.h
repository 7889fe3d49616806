#pragma once

#include <string>
#include <vector>

#include "core/boss/BossEventInfo.h"
#include "core/boss/BossHpSection.h"
#include "core/rank/CGRankRewardTemplate.h"
#include "core/rank/CGSpecialReward.h"
#include "core/reward/CGGeneralRewards.h"

class TiXmlElement;

// One boss event (`SpecialLevel` element): when the boss shows up, how strong it is for the players online
// and the reward sets.
class CGBossEventInfo {
 public:
  static constexpr int kDailyBossType = 5;

  virtual ~CGBossEventInfo() = default;

  // Reads the attributes, the templates of `SpecialReward` and `WeekSpecialReward` (a template that fails is
  // dropped), the appearances, the HP sections and the slay reward. A `BossLevel` or `HPSection` attribute
  // that is missing keeps the value of the element before it. Returns 1.
  virtual int Load(const TiXmlElement* element);

  // The percent of the first HP section whose band holds the players online; 100 when none does.
  int GetCurrentHpPercent(int playersOnline) const;
  // The appearance on at the current server week hour, else the one that starts next (earlier start first on
  // equal waits); an appearance of zeros when none qualifies.
  BossEventInfo GetBossEventInfo() const;
  BossEventInfo GetBossEventInfoAt(int weekHour) const;

  int m_id = 0;
  int m_configId = 0;
  std::string m_name;
  int m_type = 0;  // kDailyBossType for "dailyboss"
  int m_startTime = 0;
  int m_endTime = 0;
  std::vector<BossEventInfo> m_bossLevels;  // ascending start hour
  std::vector<BossHpSection> m_hpSections;
  std::vector<CGRankRewardTemplate> m_rankRewardTemplates;
  CGSpecialReward m_specialReward;  // filled from replies
  std::vector<CGRankRewardTemplate> m_weekRankRewardTemplates;
  std::string m_eventDesc;
  std::string m_weekDesc;
  CGGeneralRewards m_slayReward;
};
