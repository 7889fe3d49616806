/*
 * Tests week hours against a window and counts the seconds to its edges.
 */
#include "common/CGWeekHour.h"

#include "common/CGDateTime.h"

bool CGWeekHour::IsIn(int weekHour) const {
  if (m_end < m_start) return weekHour >= m_start || weekHour < m_end;
  return m_start <= weekHour && weekHour < m_end;
}

int CGWeekHour::SecondToHour(int boundary, const CGDateTime& now) {
  int weekHour = now.GetWeekHour();
  // At week hour 8, 30 minutes past, boundary 10 is 2 * 3600 - 1800 = 5400 seconds away.
  int seconds = (boundary - weekHour) * 3600 - now.m_minute * 60 - now.m_second;
  if (boundary <= weekHour) seconds += kSecondsPerWeek;
  return seconds;
}

int CGWeekHour::SecondToStart(const CGDateTime& now) const { return SecondToHour(m_start, now); }

int CGWeekHour::SecondToEnd(const CGDateTime& now) const { return SecondToHour(m_end, now); }
