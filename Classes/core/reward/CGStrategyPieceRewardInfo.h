#pragma once

#include "common/wire/WireRecord.h"

class TiXmlElement;

// Pieces of one strategy as a reward.
struct CGStrategyPieceRewardInfo {
  int m_id = 0;
  int m_count = 1;

  // Needs "id"; "count" defaults to 1.
  int Load(const TiXmlElement* element);

  WIRE_FIELDS(m_id, m_count)
};
