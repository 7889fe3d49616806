#pragma once

#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewards.h"

// The rewards of a points threshold.
struct CGPtsReward {
  int m_pts = 0;
  CGGeneralRewards m_rewards;

  WIRE_FIELDS(m_pts, m_rewards)
};
