#pragma once

#include <vector>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// Progress of the event rewards; carried by the event reward replies, not by the player record.
class CGPlayerEventRewardProgress {
 public:
  struct SEventRewardProgress {
    int m_eventId = 0;
    int m_value1 = 0;
    int m_value2 = 0;
    CGDateTime m_time;
    WIRE_FIELDS(m_eventId, m_value1, m_value2, m_time)
  };

  // True and a copy of the first entry of that event id.
  bool GetEventRewardProgress(int eventId, SEventRewardProgress& out) const;

  std::vector<SEventRewardProgress> m_progress;

  WIRE_FIELDS(wire::int32Counted(m_progress))
};
