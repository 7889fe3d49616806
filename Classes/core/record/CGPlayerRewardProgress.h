#pragma once

#include <map>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// Progress of the reward rules, by reward id.
class CGPlayerRewardProgress {
 public:
  struct SRewardProgress {
    int m_rewardId = 0;
    int m_step = -1;  // index of the last entry taken; -1: none
    CGDateTime m_time;
    WIRE_FIELDS(m_rewardId, m_step, m_time)
  };

  // True and a copy of the entry when present; else false with `out` naming the id at step -1.
  bool GetRewardProgress(int rewardId, SRewardProgress& out) const;

  std::map<int, SRewardProgress> m_progress;

  WIRE_FIELDS(wire::keyedBy<wire::CountWidth::I32>(m_progress, &SRewardProgress::m_rewardId))
};
