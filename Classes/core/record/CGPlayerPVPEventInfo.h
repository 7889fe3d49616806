#pragma once

#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "common/wire/WireRecord.h"

// The weekend PVP event state.
class CGPlayerPVPEventInfo {
 public:
  // Restores the four defaults and empties both lists.
  void Clear();

  // Points multiplier of a win streak: 1 + (streak - 1) x 0.05, at most 1.5.
  static float CalcPtsParam(int streak);
  // Points an opponent is worth: its power / 30 + 400.
  static int CalcPts(const cardbattle::CardBattlePlayerInfo& opponent, int unused);

  int m_eventid = -1;
  int m_combo = 1;  // current win streak
  int m_pts = 0;
  int m_rank = -1;
  std::vector<cardbattle::CardBattlePlayerInfo> m_pvpOpponents;
  std::vector<int> m_pvpOpponentPts;  // the points each opponent is worth

  WIRE_FIELDS(m_eventid, m_combo, m_pts, m_rank, m_pvpOpponents, m_pvpOpponentPts)
};
