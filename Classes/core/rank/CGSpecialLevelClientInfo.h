#pragma once

#include <string>

#include "common/wire/WireRecord.h"
#include "core/rank/CGSpecialReward.h"

// The schedule of a special level as the server sends it; the default window 120..168 is the weekend in week
// hours.
struct CGSpecialLevelClientInfo {
  int m_id = -1;
  std::string m_name;
  std::string m_tip1;
  std::string m_tip2;
  std::string m_desc;
  int m_startTime = 120;
  int m_endTime = 168;
  int m_type = 0;  // 0: a PVP level
  int m_ap = 0;
  CGSpecialReward m_specialReward;

  WIRE_FIELDS(m_id, m_name, m_tip1, m_tip2, m_desc, m_startTime, m_endTime, m_type, m_ap, m_specialReward)
};
