#pragma once

#include "common/wire/WireRecord.h"
#include "core/player/CGBossInfo.h"

// The boss event state.
class CGPlayerBossEventInfo {
 public:
  // Restores the defaults of the first five fields.
  void Clear();

  int m_eventid = -1;
  int m_pts = 0;
  int m_rank = -1;
  int m_chance = 0;
  int m_lastbossid = -1;
  int m_historyPts = 0;
  int m_currentPlayerCount = 0;
  int m_currentWeekPlayerCount = 0;
  CGBossInfo m_boss;

  WIRE_FIELDS(m_eventid, m_pts, m_rank, m_chance, m_lastbossid, m_historyPts, m_currentPlayerCount,
              m_currentWeekPlayerCount, m_boss)
};
