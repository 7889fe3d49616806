#pragma once

#include <vector>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// The activities the player has taken, with when.
class CGActivityPlayerInfo {
 public:
  struct STaken {
    int m_id = 0;
    CGDateTime m_time;
    WIRE_FIELDS(m_id, m_time)
  };

  // The date-time of the first entry with that id; false when none.
  bool GetTime(int id, CGDateTime& out) const;
  // Replaces the date-time of the entry with that id, or appends one.
  void SetTime(int id, const CGDateTime& t);

  std::vector<STaken> m_taken;

  WIRE_FIELDS(m_taken)
};
