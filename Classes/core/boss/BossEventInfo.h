#pragma once

// One appearance of a boss in the week: week hours 0..167 (weekday x 24 + hour, Monday 0); a window whose
// start is after its end wraps over the end of the week.
struct BossEventInfo {
  int m_startHour = 0;
  int m_endHour = 0;
  int m_intervalReborn = 0;  // rebirth interval
  int m_bossInfoId = 0;      // the boss lineup id
};
