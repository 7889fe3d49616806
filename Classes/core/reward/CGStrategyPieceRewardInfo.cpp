#include "core/reward/CGStrategyPieceRewardInfo.h"

#include <tinyxml.h>

int CGStrategyPieceRewardInfo::Load(const TiXmlElement* element) {
  if (!element || element->QueryIntAttribute("id", &m_id) != TIXML_SUCCESS) return 0;
  m_count = 1;
  element->QueryIntAttribute("count", &m_count);
  return 1;
}
