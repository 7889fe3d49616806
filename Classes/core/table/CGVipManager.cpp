/*
 * Loads the VIP levels into a map keyed by level and looks them up by level or by total payment.
 * Both lookups rely on the ascending order of the map: the fallback takes the lowest level and the
 * payment search the last match.
 */
#include "core/table/CGVipManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

int CGVipManager::Load(const std::string& path) {
  m_vipInfos.clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "Vip", document);
  if (!root) return 0;
  CGVipInfo previous;
  for (const TiXmlElement* e = root->FirstChildElement("VipReward"); e;
       e = e->NextSiblingElement("VipReward")) {
    // Starting from the element before lets missing numbers carry over; the description lines are
    // cleared so that they do not pile up from level to level.
    CGVipInfo info = previous;
    info.m_desc.clear();
    XmlDataFile::QueryInts(e, {{"level", &info.m_level},
                               {"limit", &info.m_limit},
                               {"speed", &info.m_speed},
                               {"apmax", &info.m_maxap},
                               {"ppmax", &info.m_maxpp},
                               {"expadd", &info.m_expadd},
                               {"sellmax", &info.m_maxsell},
                               {"head", &info.m_head}});
    for (const TiXmlElement* d = e->FirstChildElement("DescText"); d; d = d->NextSiblingElement("DescText")) {
      if (const char* text = XmlDataFile::Text(d, "text")) info.m_desc.push_back(text);
    }
    // For a repeated level emplace keeps the first entry, though the later one still becomes the
    // source of carried values.
    m_vipInfos.emplace(info.m_level, info);
    previous = info;
  }
  return 1;
}

CGVipInfo CGVipManager::getVipInfo(int level) const {
  auto found = m_vipInfos.find(level);
  if (found != m_vipInfos.end()) return found->second;
  // An unknown level gets the values of the lowest one, and an empty table gives the defaults.
  return m_vipInfos.empty() ? CGVipInfo() : m_vipInfos.begin()->second;
}

int CGVipManager::getVipLevelByPay(int paid) const {
  int level = 0;
  for (const auto& entry : m_vipInfos) {  // ascending levels: the last match is the highest
    // Reaching the limit exactly is enough: with limits 0, 100 and 500 for levels 0 to 2, a
    // payment of 100 gives level 1.
    if (entry.second.m_limit <= paid) level = entry.first;
  }
  return level;
}
