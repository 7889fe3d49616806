#pragma once

#include "common/wire/WireRecord.h"
class TiXmlElement;

namespace cardbattle {

// A card that a special battle puts on a side's field at the start (m_down: the own side).
class SpecialExtraCard {
 public:
  bool m_down = false;
  int m_cardId = 0;
  int m_level = 0;
  int m_star = 0;

  // "down" of exactly 1 is true, anything else false; a missing "id", "level" or "star" leaves the field.
  void SetInfo(const TiXmlElement* element);

  WIRE_FIELDS(m_down, m_cardId, m_level, m_star)
};

}  // namespace cardbattle
