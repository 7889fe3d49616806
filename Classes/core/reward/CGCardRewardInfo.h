#pragma once

#include "common/wire/WireRecord.h"

class TiXmlElement;

// A card to be made as a reward.
struct CGCardRewardInfo {
  int m_id = 0;
  int m_level = 1;
  int m_star = 1;
  bool m_tradeable = true;

  // Needs "id"; "level" and "star" default to 1; tradeable when "trade" is present and not 0.
  int Load(const TiXmlElement* element);

  WIRE_FIELDS(m_id, m_level, m_star, m_tradeable)
};
