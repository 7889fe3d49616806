/*
 * Loads the per-level player values and returns them by level. The position of an element in the
 * file decides its level, so inserting or removing one shifts all levels after it.
 */
#include "core/table/CGPlayerExpConfig.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

int CGPlayerExpConfig::Load(const std::string& path) {
  m_rows.clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "Exp", document);
  if (!root) return 0;
  SExpConfig row;
  for (const TiXmlElement* e = root->FirstChildElement("Level"); e; e = e->NextSiblingElement("Level")) {
    XmlDataFile::QueryInts(e, {{"exp", &row.m_exp},
                               {"ap", &row.m_ap},
                               {"cost", &row.m_cost},
                               {"slot", &row.m_slot},
                               {"hp", &row.m_hp}});
    m_rows.push_back(row);
  }
  return 1;
}

CGPlayerExpConfig::SExpConfig CGPlayerExpConfig::GetExp(int level) const {
  if (m_rows.empty()) return SExpConfig();
  // GetMaxLevel is the number of rows, so the highest level with its own row is one less: of 100
  // rows, 99 is the last and 100 gets the first row.
  if (level < 0 || level >= GetMaxLevel()) return m_rows.front();
  return m_rows[static_cast<size_t>(level)];
}
