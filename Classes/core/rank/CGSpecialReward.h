#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/rank/CGPtsReward.h"
#include "core/rank/CGRankReward.h"

// The rank rewards (ascending start rank) and points rewards (ascending points) of a ranked event.
struct CGSpecialReward {
  std::vector<CGRankReward> m_rankRewards;
  std::vector<CGPtsReward> m_ptsRewards;

  WIRE_FIELDS(m_rankRewards, m_ptsRewards)
};
