#pragma once

#include "common/wire/WireRecord.h"

namespace cardbattle {

// A stack of pieces of one strategy.
class StrategyPieceInfo {
 public:
  int m_StrategyID = 0;
  int m_count = 0;


  WIRE_FIELDS(m_StrategyID, m_count)
};

}  // namespace cardbattle
