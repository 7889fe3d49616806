#pragma once

#include "common/wire/WireRecord.h"

namespace cardbattle {

// One owned strategy instance; an all-zero record means no strategy.
class StrategyInfo {
 public:
  long long m_StrategyUID = 0;
  int m_StrategyID = 0;
  int m_Level = 0;
  int m_Exp = 0;
  short m_locked = 0;


  WIRE_FIELDS(m_StrategyUID, m_StrategyID, m_Level, m_Exp, m_locked)
};

}  // namespace cardbattle
