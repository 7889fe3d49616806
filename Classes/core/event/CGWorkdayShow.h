#pragma once

#include <string>

#include "common/CGWeekHourList.h"

// What the schedule shows of one weekday event of "LevelInfo.xml": a copy, so that it outlives a reload of
// the level table.
struct CGWorkdayShow {
  int m_eventType = 0;  // 1..4 pick the pictures "UI/Event/event1.png" .. "UI/Event/event4.png"
  CGWeekHourList m_weekHours;
  std::string m_tip1;
  std::string m_tip2;
  std::string m_name;
};
