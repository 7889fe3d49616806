#pragma once

#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"
#include "core/activity/CGActivityTime.h"
#include "core/reward/CGGeneralRewards.h"

// One timed activity. Type 1 repeats and can be taken once per period; any other type is open during its
// slots.
class CGActivityInfo {
 public:
  enum { E_REPEATING = 1 };
  // CanGet's answer when there is no opening to show.
  static constexpr int kNoOpening = -1000000000;

  // Whether the hour of t lies in the daily window [a, b) (wrapping midnight when a >= b; a == b is the whole
  // day), and if so the seconds from t to the window's end; -1 outside.
  static int IsIn(const CGDateTime& t, int a, int b);

  // Repeating activity: 0 when it can be taken now, else the seconds until it can, -1 when no slot applies.
  // Other activities (lastTaken unused): 0 or more, the seconds it stays open; a negative value above
  // kNoOpening, minus the seconds until it opens; kNoOpening when there is no opening to show.
  int CanGet(const CGDateTime& lastTaken, const CGDateTime& now) const;

  // The default date-time when the first slot is dated, else the current server time.
  CGDateTime GetInitTime() const;

  int m_type = 0;
  int m_id = 0;
  std::string m_icon;
  std::string m_bigicon;
  std::vector<CGActivityTime> m_times;
  int m_param1 = 0;
  CGGeneralRewards m_reward;

  WIRE_FIELDS(m_type, m_id, m_icon, m_bigicon, m_times, m_param1, m_reward)

 private:
  int canGetRepeating(const CGDateTime& lastTaken, const CGDateTime& now) const;
  int canGetWindowed(const CGDateTime& now) const;
};
