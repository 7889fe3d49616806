/*
 * Default behaviour of an event reward: `Load` fills it from XML and `Init` from arguments, while
 * the checks that take a player ignore that player and answer false or the full step list. They
 * are virtual, so a subclass can supply real rules.
 */
#include "core/activity/CGEventReward.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

std::vector<CGEventRewardInfo> CGEventReward::GetDisplayRewardsInfo(const CGPlayerInfo& /*player*/) {
  return m_steps;
}

bool CGEventReward::Load(const TiXmlElement* element) {
  // Returning here leaves the title and steps as they were.
  if (!element || !cardbattle::XmlDataFile::QueryInt(element, "type", m_type)) return false;
  // Without a "title" attribute the previous title stays.
  if (const char* title = element->Attribute("title")) m_title = title;
  // Cleared so that a repeated load replaces the steps instead of adding to them.
  m_steps.clear();
  for (const TiXmlElement* e = element->FirstChildElement("RewardInfo"); e;
       e = e->NextSiblingElement("RewardInfo")) {
    CGEventRewardInfo step;
    step.Load(e);
    m_steps.push_back(step);
  }
  return true;
}

bool CGEventReward::Init(const char* title, CGDateTime start, CGDateTime end, int type) {
  m_title = title ? title : "";
  m_start = start;
  m_end = end;
  m_type = type;
  return true;
}

void CGEventReward::SetDate(CGDateTime /*start*/, CGDateTime /*end*/) {}

bool CGEventReward::CheckNextReward(const CGPlayerInfo& /*player*/, CGEventRewardInfo& /*entry*/,
                                    CGPlayerEventRewardProgress::SEventRewardProgress& /*progress*/) {
  return false;
}

bool CGEventReward::GetUnlockedReward(const CGPlayerInfo& /*player*/, std::set<int>& /*indices*/) {
  return false;
}

bool CGEventReward::CheckReward(const CGPlayerInfo& /*player*/, CGEventRewardInfo& /*entry*/) {
  return false;
}

bool CGEventReward::IsValid() {
  if (m_type > 100) return true;
  long long now = CGDateTime::getCurrentServerDatetime().GetTime_t();
  // Both ends count as inside.
  return m_start.GetTime_t() <= now && now <= m_end.GetTime_t();
}
