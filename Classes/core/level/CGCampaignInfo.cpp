/*
 * Reads a campaign with its floors in file order and its two reward bundles, and hands out floors
 * by index. A floor that fails rejects the whole campaign.
 */
#include "core/level/CGCampaignInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

namespace {

// An absent bundle stays empty, so the flag is set only when there is something to set it on.
CGOptionalRewards tradeableRewards(const TiXmlElement* element, const char* name, bool tradeable) {
  CGOptionalRewards rewards = LoadOptionalRewards(element, name);
  if (rewards) rewards->SetCardAndPoolTradeable(tradeable);
  return rewards;
}

}  // namespace

bool CGCampaignInfo::Load(const TiXmlElement* element, bool campaignTrade) {
  if (!XmlDataFile::QueryInt(element, "id", m_id)) return false;
  XmlDataFile::QueryInts(
      element,
      {{"x", &m_x}, {"y", &m_y}, {"daycount", &m_daycount}, {"BackGround", &m_backGround}, {"AI", &m_ai}});
  m_name = XmlDataFile::String(element, "name");
  m_desc = XmlDataFile::String(element, "desc");
  m_warning = XmlDataFile::String(element, "warning");
  for (const TiXmlElement* e = element->FirstChildElement("Floor"); e; e = e->NextSiblingElement("Floor")) {
    // The floor is built in place before it is read; on failure the half-filled record is left for
    // the caller to discard.
    m_floors.emplace_back();
    if (!m_floors.back().Load(e, campaignTrade)) return false;
  }
  m_cardPoolReward = tradeableRewards(element, "CardPoolReward", campaignTrade);
  m_rewardShow = tradeableRewards(element, "RewardShow", campaignTrade);
  return true;
}

const CGCampaignFloor* CGCampaignInfo::GetFloor(int index) const {
  // With 3 floors, 0 to 2 are valid, while -1 and 3 give null.
  if (index < 0 || index >= GetFloorCount()) return nullptr;
  return &m_floors[static_cast<size_t>(index)];
}
