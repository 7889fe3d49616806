/*
 * Reads enemy cards for both level battles and campaign floors.
 */
#include "core/level/CGCardLevelInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

bool CGCardLevelInfo::Load(const TiXmlElement* element) {
  if (!XmlDataFile::QueryInt(element, "id", m_id)) return false;
  m_level = XmlDataFile::Int(element, "level", 1);
  m_star = XmlDataFile::Int(element, "star", 1);
  return true;
}

bool CGCardLevelInfo::LoadCards(const TiXmlElement* parent, std::vector<CGCardLevelInfo>& cards) {
  // A null parent counts as one without cards: nothing is added and the result is true.
  for (const TiXmlElement* e = parent ? parent->FirstChildElement("Card") : nullptr; e;
       e = e->NextSiblingElement("Card")) {
    CGCardLevelInfo card;
    // Cards read before the failing one stay in the vector.
    if (!card.Load(e)) return false;
    cards.push_back(card);
  }
  return true;
}
