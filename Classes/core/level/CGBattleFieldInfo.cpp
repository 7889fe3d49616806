/*
 * Fills one battle field from its XML element and turns the level and campaign ids it names into
 * pointers to records the manager already holds. Stories and campaigns must therefore be loaded
 * before any field.
 */
#include "core/level/CGBattleFieldInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "core/level/CGLevelInfoManager.h"

using cardbattle::XmlDataFile;

bool CGBattleFieldInfo::Load(const TiXmlElement* element, const CGLevelInfoManager& tables) {
  if (!XmlDataFile::QueryInt(element, "bfid", m_bfid)) return false;
  m_prebfid = XmlDataFile::Int(element, "prebfid", 0);
  m_name = XmlDataFile::String(element, "name");
  m_x = XmlDataFile::Int(element, "x", 0);
  m_y = XmlDataFile::Int(element, "y", 0);
  m_backGround = XmlDataFile::Int(element, "BackGround", 0);
  m_ai = XmlDataFile::Int(element, "AI", 0);
  for (const TiXmlElement* e = element->FirstChildElement("BattleId"); e;
       e = e->NextSiblingElement("BattleId")) {
    int id = 0;
    // A missing or unknown id gives null and is dropped, so m_levels never holds a null pointer
    // and HasLevel can dereference each entry.
    const CGLevelInfo* level = XmlDataFile::QueryInt(e, "id", id) ? tables.GetLevelInfo(id) : nullptr;
    if (level) m_levels.push_back(level);
  }
  if (const TiXmlElement* campaign = element->FirstChildElement("CampaignId")) {
    int id = 0;
    // The manager reduces the id modulo 1000000, so 2000005 would find campaign 5; an unknown id
    // leaves the field without a campaign.
    if (XmlDataFile::QueryInt(campaign, "id", id)) m_campaign = tables.GetCampaignInfo(id);
  }
  return true;
}

bool CGBattleFieldInfo::HasLevel(int levelId) const {
  for (const CGLevelInfo* level : m_levels) {
    if (level->m_id == levelId) return true;
  }
  return false;
}
