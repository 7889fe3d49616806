#pragma once

#include <map>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// Progress through the story levels and campaigns.
class CGPlayerLevelProcess {
 public:
  struct SLevelProcess {
    int m_levelId = -1;
    short m_difficultyClear[3] = {0, 0, 0};  // per difficulty 0..2; positive once won
    int m_counters[4] = {0, 0, 0, 0};        // further per-level counters the server keeps
    WIRE_FIELDS(m_levelId, m_difficultyClear, m_counters)
  };

  struct SCampaignProcess {
    int m_campaignId = -1;
    short m_currentFloor = 0;  // index of the next floor to fight; negative: none
    short m_resetCount = 0;    // resets used on the day of m_resetTime
    int m_value = 0;           // kept and sent back
    CGDateTime m_resetTime;
    WIRE_FIELDS(m_campaignId, m_currentFloor, m_resetCount, m_value, m_resetTime)
  };

  std::map<int, SLevelProcess> m_levels;
  std::map<int, SCampaignProcess> m_campaigns;

  // A level counts as cleared once its first difficulty has been won.
  bool IsLevelCleared(int levelId) const {
    auto found = m_levels.find(levelId);
    return found != m_levels.end() && found->second.m_difficultyClear[0] != 0;
  }
  // Stars of a level: its positive difficulty flags (0..3); 0 without record.
  int GetStarCount(int levelId) const;
  // Stars over all level records.
  int GetStarCount() const;
  // The difficulties cleared in order (0..3): the leading difficulty values that are not 0; 0 without record.
  // The next difficulty to fight is this count; 3 means all are cleared.
  int GetClearedCount(int levelId) const;

  // Each map: i32 count and its entries; an id read twice keeps its first entry.
  WIRE_FIELDS(wire::keyedBy<wire::CountWidth::I32>(m_levels, &SLevelProcess::m_levelId),
              wire::keyedBy<wire::CountWidth::I32>(m_campaigns, &SCampaignProcess::m_campaignId))
};
