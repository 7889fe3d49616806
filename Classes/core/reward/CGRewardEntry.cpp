/*
 * Fills an entry from its XML element; the item count alone decides success.
 */
#include "core/reward/CGRewardEntry.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

using cardbattle::XmlDataFile;

bool CGRewardEntry::Load(const TiXmlElement* element) {
  if (!element) return false;
  if (const char* require = XmlDataFile::Text(element, "require")) m_require = require;
  if (const char* reward = XmlDataFile::Text(element, "reward")) m_reward = reward;
  XmlDataFile::QueryInts(
      element, {{"param1", &m_param1}, {"param2", &m_param2}, {"param3", &m_param3}, {"param4", &m_param4}});
  // Texts and thresholds are already set here, so an entry without items still keeps them when
  // false is returned.
  m_rewards.Load(element);
  if (m_rewards.RewardCount() > 0) return true;
  GameCommon::GameLog("Rewards.xml not find reward");
  return false;
}
