#pragma once

#include "common/wire/WireRecord.h"

class TiXmlElement;

// Cards drawn from a card pool as a reward.
struct CGCardPoolRewardInfo {
  int m_count = 0;
  int m_cardPoolType = -1;
  bool m_tradeable = true;

  // Needs "cardpooltype"; "count" defaults to 1; tradeable unless "trade" is present and 0.
  int Load(const TiXmlElement* element);

  WIRE_FIELDS(m_count, m_cardPoolType, m_tradeable)
};
