/*
 * Loads one extra card from an XML element; absent numbers keep their earlier values, but an
 * absent side flag resets to false.
 */
#include "cardbattle/records/SpecialExtraCard.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

namespace cardbattle {

void SpecialExtraCard::SetInfo(const TiXmlElement* element) {
  if (element == nullptr) return;
  m_down = XmlDataFile::Int(element, "down", 0) == 1;
  XmlDataFile::QueryInt(element, "id", m_cardId);
  XmlDataFile::QueryInt(element, "level", m_level);
  XmlDataFile::QueryInt(element, "star", m_star);
}


}  // namespace cardbattle
