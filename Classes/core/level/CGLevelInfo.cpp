/*
 * Reads a story level with its optional exploration and its difficulties, and hands out
 * difficulties by index. The index is simply the position of the Difficulty element in the file,
 * so reordering elements changes which one is which.
 */
#include "core/level/CGLevelInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

bool CGLevelInfo::Load(const TiXmlElement* element, bool battleTrade) {
  if (!XmlDataFile::QueryInt(element, "id", m_id)) return false;
  XmlDataFile::QueryInts(element, {{"preid", &m_preid},
                                   {"mode", &m_mode},
                                   {"x", &m_x},
                                   {"y", &m_y},
                                   {"starttime", &m_startTime},
                                   {"endtime", &m_endTime}});
  m_name = XmlDataFile::String(element, "name");
  m_desc = XmlDataFile::String(element, "desc");
  m_warning = XmlDataFile::String(element, "warning");
  if (const TiXmlElement* explore = element->FirstChildElement("Explore")) {
    // The optional is filled only when the element exists, so an empty m_explore means the level
    // has no exploration.
    m_explore.emplace();
    if (!m_explore->Load(explore)) return false;
  }
  for (const TiXmlElement* e = element->FirstChildElement("Difficulty"); e;
       e = e->NextSiblingElement("Difficulty")) {
    m_difficulties.emplace_back();
    // One bad difficulty rejects the whole level, which the manager then leaves out of its table.
    if (!m_difficulties.back().Load(e, battleTrade)) return false;
  }
  return true;
}

const CGLevelDifficulty* CGLevelInfo::GetDifficulty(int index) const {
  // Checked against the number actually loaded: a level with one difficulty gives null for 1 and
  // 2.
  if (index < 0 || index >= static_cast<int>(m_difficulties.size())) return nullptr;
  return &m_difficulties[static_cast<size_t>(index)];
}
