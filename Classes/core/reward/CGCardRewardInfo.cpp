#include "core/reward/CGCardRewardInfo.h"

#include <tinyxml.h>

int CGCardRewardInfo::Load(const TiXmlElement* element) {
  if (!element || element->QueryIntAttribute("id", &m_id) != TIXML_SUCCESS) return 0;
  m_level = 1;
  m_star = 1;
  element->QueryIntAttribute("level", &m_level);
  element->QueryIntAttribute("star", &m_star);
  int trade = 0;
  m_tradeable = element->QueryIntAttribute("trade", &trade) == TIXML_SUCCESS && trade != 0;
  return 1;
}
