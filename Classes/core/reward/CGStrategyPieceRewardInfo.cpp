/*
 * Reads a piece reward, returning 1 when loaded and 0 otherwise.
 */
#include "core/reward/CGStrategyPieceRewardInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

int CGStrategyPieceRewardInfo::Load(const TiXmlElement* element) {
  if (!element || !cardbattle::XmlDataFile::QueryInt(element, "id", m_id)) return 0;
  // Reset first, so reloading drops an earlier count.
  m_count = 1;
  cardbattle::XmlDataFile::QueryInt(element, "count", m_count);
  return 1;
}
