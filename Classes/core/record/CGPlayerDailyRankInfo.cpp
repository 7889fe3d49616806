/*
 * Bounds-checked reads of the two opponent lists, each index tested against its own list, so lists
 * of different length stay readable.
 */
#include "core/record/CGPlayerDailyRankInfo.h"

void CGPlayerDailyRankInfo::Clear() {
  m_dailyRank = -1;
  m_pvpOpponentRanks.clear();
  m_pvpOpponents.clear();
}

int CGPlayerDailyRankInfo::GetBattlePlayerPts(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_pvpOpponentRanks.size()) return 0;
  return m_pvpOpponentRanks[static_cast<size_t>(i)];
}

const cardbattle::CardBattlePlayerInfo& CGPlayerDailyRankInfo::GetBattlePlayerInfo(int i) const {
  // Static because the caller gets a reference, which must outlive the call.
  static const cardbattle::CardBattlePlayerInfo kNone;
  if (i < 0 || static_cast<size_t>(i) >= m_pvpOpponents.size()) return kNone;
  return m_pvpOpponents[static_cast<size_t>(i)];
}
