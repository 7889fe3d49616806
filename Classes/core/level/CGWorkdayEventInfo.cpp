/*
 * Reads a weekday event: its texts, its weekly opening windows and the campaigns it opens.
 * Campaign ids are resolved to pointers through the manager, so campaigns must be loaded first.
 */
#include "core/level/CGWorkdayEventInfo.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "core/level/CGLevelInfoManager.h"

using cardbattle::XmlDataFile;

bool CGWorkdayEventInfo::Load(const TiXmlElement* element, const CGLevelInfoManager& tables) {
  if (!XmlDataFile::QueryInt(element, "weid", m_weid)) return false;
  m_type = XmlDataFile::Int(element, "type", 1);
  m_name = XmlDataFile::String(element, "name");
  m_tip1 = XmlDataFile::String(element, "tip1");
  m_tip2 = XmlDataFile::String(element, "tip2");
  for (const TiXmlElement* e = element->FirstChildElement("Time"); e; e = e->NextSiblingElement("Time")) {
    // A fresh window for each element, so a Time that lacks one hour cannot pass its other hour on
    // to the next.
    CGWeekHour window;
    if (XmlDataFile::QueryInt(e, "starttime", window.m_start) &&
        XmlDataFile::QueryInt(e, "endtime", window.m_end)) {
      m_times.AddWeekTime(window);
    }
  }
  for (const TiXmlElement* e = element->FirstChildElement("CampaignId"); e;
       e = e->NextSiblingElement("CampaignId")) {
    int id = 0;
    const CGCampaignInfo* campaign =
        XmlDataFile::QueryInt(e, "id", id) ? tables.GetCampaignInfo(id) : nullptr;
    // Unknown campaigns are dropped, so HasCampaign never meets a null pointer.
    if (campaign) m_campaigns.push_back(campaign);
  }
  return true;
}

// Expects a plain campaign id; the manager strips the event part before asking.
bool CGWorkdayEventInfo::HasCampaign(int campaignId) const {
  for (const CGCampaignInfo* campaign : m_campaigns) {
    if (campaign->m_id == campaignId) return true;
  }
  return false;
}
