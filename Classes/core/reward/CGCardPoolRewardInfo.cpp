#include "core/reward/CGCardPoolRewardInfo.h"

#include <tinyxml.h>

int CGCardPoolRewardInfo::Load(const TiXmlElement* element) {
  if (!element || element->QueryIntAttribute("cardpooltype", &m_cardPoolType) != TIXML_SUCCESS) return 0;
  m_count = 1;
  element->QueryIntAttribute("count", &m_count);
  int trade = 1;
  element->QueryIntAttribute("trade", &trade);
  m_tradeable = trade != 0;
  return 1;
}
