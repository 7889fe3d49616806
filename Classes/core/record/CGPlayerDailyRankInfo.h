#pragma once

#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "common/wire/WireRecord.h"

// The daily-rank state of one compete type.
class CGPlayerDailyRankInfo {
 public:
  // m_dailyRank to -1 and both lists emptied; m_RewardType stays.
  void Clear();

  int GetOpponentCount() const { return static_cast<int>(m_pvpOpponents.size()); }
  // The i-th entry of m_pvpOpponentRanks; 0 outside the list.
  int GetBattlePlayerPts(int i) const;
  // The i-th opponent; an empty side outside the list.
  const cardbattle::CardBattlePlayerInfo& GetBattlePlayerInfo(int i) const;

  int m_dailyRank = -1;
  int m_RewardType = 0;
  std::vector<int> m_pvpOpponentRanks;
  std::vector<cardbattle::CardBattlePlayerInfo> m_pvpOpponents;

  WIRE_FIELDS(m_dailyRank, m_RewardType, m_pvpOpponentRanks, m_pvpOpponents)
};
