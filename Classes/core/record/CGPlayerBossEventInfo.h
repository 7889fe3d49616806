#pragma once

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "common/wire/WireRecord.h"
#include "core/record/CGBossInfo.h"

// The boss event state.
class CGPlayerBossEventInfo {
 public:
  // Restores the defaults of the first five fields.
  void Clear();

  // The points multiplier of a side against the boss lineup `showId`: 1.0 plus effect / 100 for every match
  // of one of its cards (with a definition) against the lineup's cards, factions and sex; 1.0 when there is
  // no such lineup.
  static float CalcPtsParam(const cardbattle::CardBattlePlayerInfo& side, int showId);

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
