#pragma once

#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "common/wire/WireRecord.h"

// A top list of an event: i16 n, n players, then n points in the same order without a second count.
struct CGTopList {
  std::vector<cardbattle::CardBattlePlayerInfo> m_players;
  std::vector<int> m_pts;

  WIRE_FIELDS(wire::sharedCount(m_players, m_pts))
};
