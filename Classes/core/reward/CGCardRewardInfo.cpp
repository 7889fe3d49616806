/*
 * Reads a card reward from XML; without an element or id it returns 0 before touching the other
 * fields.
 */
#include "core/reward/CGCardRewardInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

int CGCardRewardInfo::Load(const TiXmlElement* element) {
  if (!element || !cardbattle::XmlDataFile::QueryInt(element, "id", m_id)) return 0;
  m_level = 1;
  m_star = 1;
  cardbattle::XmlDataFile::QueryInt(element, "level", m_level);
  cardbattle::XmlDataFile::QueryInt(element, "star", m_star);
  int trade = 0;
  // A missing "trade" gives false here, although the member itself starts as true.
  m_tradeable = cardbattle::XmlDataFile::QueryInt(element, "trade", trade) && trade != 0;
  return 1;
}
