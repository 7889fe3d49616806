/*
 * Reads the daily-rank settings and picks the reward set that fits a number of players. Load has
 * to come first, since CalcReward chooses among the loaded templates.
 */
#include "core/rank/CGDailyRankConfig.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

int CGDailyRankConfig::Load(const std::string& path) {
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "DailyRank", document);
  if (!root) return 0;
  m_name = XmlDataFile::String(root, "name");
  m_desc = XmlDataFile::String(root, "desc");
  m_startDayHour = XmlDataFile::Int(root, "startdayhour", 8);
  m_endDayHour = XmlDataFile::Int(root, "enddayhour", 23);
  m_pp = XmlDataFile::Int(root, "pp", 1);
  // Reached only once the root is open, so a failed load keeps the previous templates. m_reward
  // keeps its old set until the next CalcReward.
  m_templates.clear();
  CGRankRewardTemplate::LoadAll(root, m_templates);
  return 1;
}

bool CGDailyRankConfig::CalcReward(int players) {
  if (m_templates.empty()) return false;
  const CGRankRewardTemplate* chosen = &m_templates.front();
  for (const CGRankRewardTemplate& rewardTemplate : m_templates) {
    if (rewardTemplate.ServesPlayerCount(players)) {
      chosen = &rewardTemplate;
      break;
    }
  }
  // A copy, so later changes to m_reward leave the template as it was loaded.
  m_reward = chosen->m_reward;
  return true;
}
