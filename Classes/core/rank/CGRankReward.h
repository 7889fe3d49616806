#pragma once

#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewards.h"

// The rewards of a band of final ranks.
struct CGRankReward {
  int m_rankStart = 1;
  int m_rankEnd = 1;
  CGGeneralRewards m_rewards;

  WIRE_FIELDS(m_rankStart, m_rankEnd, m_rewards)
};
