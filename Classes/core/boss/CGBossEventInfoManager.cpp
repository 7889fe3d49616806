/*
 * Loads the boss events from the XML file into a list and looks them up by position or
 * configuration id. Each event parses itself, after which the manager marks its ranking rewards
 * untradeable.
 */
#include "core/boss/CGBossEventInfoManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

using cardbattle::XmlDataFile;

namespace {

void makeCardsUntradeable(std::vector<CGRankRewardTemplate>& templates) {
  for (CGRankRewardTemplate& rewardTemplate : templates)
    rewardTemplate.m_reward.SetCardAndPoolTradeable(false);
}

}  // namespace

int CGBossEventInfoManager::Load(const std::string& path) {
  TiXmlDocument document;
  if (!XmlDataFile::Open(path, document)) return 0;
  // From here the old events are gone: a file that opens but does not parse, or lacks the expected
  // elements, leaves the list empty.
  Clear();
  const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("SpecialBossLevelInfo");
  const TiXmlElement* levels = root ? root->FirstChildElement("SpecialLevels") : nullptr;
  if (!levels) {
    GameCommon::GameLog("load %s failed!\n", path.c_str());
    return 0;
  }
  m_ptsTrade = XmlDataFile::Int(levels, "ptstrade", 1) != 0;
  m_rankTrade = XmlDataFile::Int(levels, "ranktrade", 1) != 0;
  for (const TiXmlElement* e = levels->FirstChildElement("SpecialLevel"); e;
       e = e->NextSiblingElement("SpecialLevel")) {
    m_events.emplace_back();
    // This reference holds only for the current pass, as the next emplace_back may move the
    // events.
    CGBossEventInfo& event = m_events.back();
    event.Load(e);
    makeCardsUntradeable(event.m_rankRewardTemplates);
    makeCardsUntradeable(event.m_weekRankRewardTemplates);
  }
  return 1;
}

const CGBossEventInfo* CGBossEventInfoManager::GetEvent(int index) const {
  // The check comes before the cast, which would turn a negative index into a huge one.
  if (index < 0 || index >= GetEventCount()) return nullptr;
  return &m_events[static_cast<size_t>(index)];
}

const CGBossEventInfo* CGBossEventInfoManager::GetEventByConfigId(int configId) const {
  for (const CGBossEventInfo& event : m_events) {
    if (event.m_configId == configId) return &event;
  }
  return nullptr;
}
