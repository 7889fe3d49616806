#include "core/reward/CGStrategyRewardInfo.h"

#include <tinyxml.h>

int CGStrategyRewardInfo::Load(const TiXmlElement* element) {
  if (!element || element->QueryIntAttribute("id", &m_id) != TIXML_SUCCESS) return 0;
  m_level = 1;
  element->QueryIntAttribute("level", &m_level);
  return 1;
}
