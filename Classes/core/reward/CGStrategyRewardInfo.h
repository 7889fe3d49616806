#pragma once

#include "common/wire/WireRecord.h"

class TiXmlElement;

// A strategy to be made as a reward.
struct CGStrategyRewardInfo {
  int m_id = 0;
  int m_level = 1;

  // Needs "id"; "level" defaults to 1.
  int Load(const TiXmlElement* element);

  WIRE_FIELDS(m_id, m_level)
};
