#pragma once

#include <string>
#include <vector>

// One VIP level of "VipReward.xml" with its limits.
struct CGVipInfo {
  int m_level = 0;
  int m_limit = 0;  // total payment needed
  int m_speed = 0;
  int m_maxap = 0;  // AP limit
  int m_maxpp = 0;  // PP limit
  int m_expadd = 0;
  int m_maxsell = 0;
  int m_head = 0;
  std::vector<std::string> m_desc;  // description lines
};
