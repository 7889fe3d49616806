#pragma once

#include <string>
#include <vector>

#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewards.h"

// One gift shop gift as the server describes it; the numbers and texts are the server's and the scripts'.
struct CGGiftServerInfo {
  int m_value1 = 0;
  int m_value2 = 0;
  int m_value3 = 0;
  int m_value4 = 0;
  std::vector<int> m_values;  // an unsigned 32-bit count on the wire
  int m_value5 = 0;
  std::string m_text1;
  std::string m_text2;
  std::string m_text3;
  CGGeneralRewards m_content;

  WIRE_FIELDS(m_value1, m_value2, m_value3, m_value4, wire::uint32Counted(m_values), m_value5, m_text1,
              m_text2, m_text3, m_content)
};
