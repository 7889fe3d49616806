/*
 * Loads the boss lineups from XML and finds them by id, either as a pointer into the list or as a
 * copy.
 */
#include "core/boss/CGBossShowInfoManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

int CGBossShowInfoManager::Load(const std::string& path) {
  // Clearing comes before the file is opened, so any failed load leaves no lineups.
  Clear();
  TiXmlDocument document;
  if (!cardbattle::XmlDataFile::Open(path, document)) return 0;
  const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("SpecialBossLevelInfo");
  const TiXmlElement* list = root ? root->FirstChildElement("BossInfoList") : nullptr;
  if (!list) return 0;
  for (const TiXmlElement* e = list->FirstChildElement("BossInfo"); e;
       e = e->NextSiblingElement("BossInfo")) {
    m_shows.emplace_back();
    m_shows.back().Load(e);
  }
  return 1;
}

bool CGBossShowInfoManager::GetBossShowInfo(int id, CGBossShowInfo& out) const {
  const CGBossShowInfo* show = FindBossShowInfo(id);
  if (!show) return false;
  // The copy stays valid after a reload; when no lineup is found, out is left untouched.
  out = *show;
  return true;
}

const CGBossShowInfo* CGBossShowInfoManager::FindBossShowInfo(int id) const {
  for (const CGBossShowInfo& show : m_shows) {
    if (show.m_id == id) return &show;
  }
  return nullptr;
}
