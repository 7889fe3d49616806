#pragma once

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// One time slot of an activity. A start of 0 to 24 makes an hour slot (hours of the day, 24 meaning midnight
// at the end of the day); any other start makes a dated slot that uses the two date-times.
struct CGActivityTime {
  int m_start = 0;
  int m_end = 0;
  CGDateTime m_startDate;
  CGDateTime m_endDate;

  bool IsHourSlot() const { return m_start >= 0 && m_start <= 24; }

  WIRE_FIELDS(m_start, m_end, m_startDate, m_endDate)
};
