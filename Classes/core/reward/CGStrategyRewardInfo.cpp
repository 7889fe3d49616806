/*
 * Reads a strategy reward, returning 1 when loaded and 0 otherwise.
 */
#include "core/reward/CGStrategyRewardInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

int CGStrategyRewardInfo::Load(const TiXmlElement* element) {
  if (!element || !cardbattle::XmlDataFile::QueryInt(element, "id", m_id)) return 0;
  // Reset first, so reloading drops an earlier level.
  m_level = 1;
  cardbattle::XmlDataFile::QueryInt(element, "level", m_level);
  return 1;
}
