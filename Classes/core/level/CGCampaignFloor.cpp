/*
 * Reads one campaign floor: its numbers, the enemy cards and an optional reward whose amounts and
 * trade flags are adjusted after loading.
 */
#include "core/level/CGCampaignFloor.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

bool CGCampaignFloor::Load(const TiXmlElement* element, bool campaignTrade) {
  XmlDataFile::QueryInts(element, {{"lv", &m_lv},
                                   {"hp", &m_hp},
                                   {"StrategyID", &m_strategyId},
                                   {"StrategyLevel", &m_strategyLevel},
                                   {"icon", &m_icon},
                                   {"ap", &m_ap},
                                   {"BackGround", &m_backGround},
                                   {"AI", &m_ai}});
  if (const char* name = XmlDataFile::Text(element, "name")) m_name = name;
  // A bad card fails the floor, and through CGCampaignInfo::Load the whole campaign.
  if (!CGCardLevelInfo::LoadCards(element, m_cards)) return false;
  m_reward = LoadOptionalRewards(element, "Reward");
  // A floor without a reward is valid. With one, 100 gold becomes a range of 95 to 105.
  if (m_reward) {
    m_reward->SpreadGoldAndExp();
    m_reward->SetCardAndPoolTradeable(campaignTrade);
  }
  return true;
}
