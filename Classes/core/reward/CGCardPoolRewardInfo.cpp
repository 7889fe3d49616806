/*
 * Reads a card-pool reward from XML; without an element or pool type it returns 0 before touching
 * the count or trade flag.
 */
#include "core/reward/CGCardPoolRewardInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

int CGCardPoolRewardInfo::Load(const TiXmlElement* element) {
  if (!element || !cardbattle::XmlDataFile::QueryInt(element, "cardpooltype", m_cardPoolType)) return 0;
  m_count = 1;
  cardbattle::XmlDataFile::QueryInt(element, "count", m_count);
  int trade = 1;
  cardbattle::XmlDataFile::QueryInt(element, "trade", trade);
  m_tradeable = trade != 0;
  return 1;
}
