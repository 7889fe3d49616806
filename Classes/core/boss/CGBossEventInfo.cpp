/*
 * Reads one boss event from its XML element and answers two questions about it: the boss's HP
 * percentage for a number of players, and the appearance that is on or comes next. Load fills the
 * public fields, sorting appearances by start hour. GetBossEventInfo turns the server clock into a
 * week hour and hands it to GetBossEventInfoAt, which does the search on its argument alone.
 */
#include "core/boss/CGBossEventInfo.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "cardbattle/data/XmlDataFile.h"
#include "common/CGDateTime.h"

using cardbattle::XmlDataFile;

namespace {

constexpr int kHoursPerWeek = 168;

void loadTemplates(const TiXmlElement* parent, const char* name,
                   std::vector<CGRankRewardTemplate>& templates) {
  if (const TiXmlElement* list = parent->FirstChildElement(name))
    CGRankRewardTemplate::LoadAll(list, templates);
}

bool byStartHour(const BossEventInfo& a, const BossEventInfo& b) { return a.m_startHour < b.m_startHour; }

}  // namespace

int CGBossEventInfo::Load(const TiXmlElement* element) {
  m_configId = XmlDataFile::Int(element, "slid", 0);
  m_name = XmlDataFile::String(element, "name");
  const char* type = XmlDataFile::Text(element, "type");
  m_type = type && std::strcmp(type, "dailyboss") == 0 ? kDailyBossType : 0;
  m_startTime = XmlDataFile::Int(element, "starttime", 0);
  m_endTime = XmlDataFile::Int(element, "endtime", 0);
  m_eventDesc = XmlDataFile::String(element, "eventdesc");
  m_weekDesc = XmlDataFile::String(element, "weekdesc");
  loadTemplates(element, "SpecialReward", m_rankRewardTemplates);
  loadTemplates(element, "WeekSpecialReward", m_weekRankRewardTemplates);
  // Declared outside the loop because its values carry over from one element to the next; a record
  // made inside the loop would fall back to zeros. The HP section below works the same way.
  BossEventInfo appearance;
  for (const TiXmlElement* e = element->FirstChildElement("BossLevel"); e;
       e = e->NextSiblingElement("BossLevel")) {
    XmlDataFile::QueryInts(e, {{"bossid", &appearance.m_bossInfoId},
                               {"reborn", &appearance.m_intervalReborn},
                               {"starttime", &appearance.m_startHour},
                               {"endtime", &appearance.m_endHour}});
    m_bossLevels.push_back(appearance);
  }
  // Stability keeps file order among equal start hours, which decides the winner when such windows
  // overlap.
  std::stable_sort(m_bossLevels.begin(), m_bossLevels.end(), byStartHour);
  if (const TiXmlElement* percent = element->FirstChildElement("HPPercent")) {
    BossHpSection section;
    for (const TiXmlElement* e = percent->FirstChildElement("HPSection"); e;
         e = e->NextSiblingElement("HPSection")) {
      XmlDataFile::QueryInts(e, {{"onlinestart", &section.m_onlineStart},
                                 {"onlineend", &section.m_onlineEnd},
                                 {"percent", &section.m_percent}});
      m_hpSections.push_back(section);
    }
  }
  if (const TiXmlElement* slay = element->FirstChildElement("SlayReward")) m_slayReward.Load(slay);
  return 1;
}

int CGBossEventInfo::GetCurrentHpPercent(int playersOnline) const {
  for (const BossHpSection& section : m_hpSections) {
    // Both bounds are inclusive, unlike the appearance windows, whose end hour is excluded.
    if (section.m_onlineStart <= playersOnline && playersOnline <= section.m_onlineEnd)
      return section.m_percent;
  }
  return 100;
}

BossEventInfo CGBossEventInfo::GetBossEventInfo() const {
  return GetBossEventInfoAt(CGDateTime::getCurrentServerDatetime().GetWeekHour());
}

BossEventInfo CGBossEventInfo::GetBossEventInfoAt(int weekHour) const {
  std::vector<BossEventInfo> appearances = m_bossLevels;
  std::stable_sort(appearances.begin(), appearances.end(), byStartHour);
  const BossEventInfo* next = nullptr;
  // Hours come from the table unchecked: distances are taken in 64 bits.
  long long best = kHoursPerWeek;
  for (const BossEventInfo& appearance : appearances) {
    long long start = appearance.m_startHour;
    long long end = appearance.m_endHour;
    long long distance = 0;
    if (start < end) {
      if (start <= weekHour && weekHour < end) return appearance;
      // A window already past counts from next week: 20..22 at hour 30 waits 20 - 30 + 168 = 158
      // hours, so 100..102 with a wait of 70 is preferred.
      distance = weekHour < start ? start - weekHour : start - weekHour + kHoursPerWeek;
    } else if (start > end) {
      // A wrapped window is on at either end of the week: 166..2 holds hours 166, 167, 0 and 1.
      // Past this test the hour lies before the start, so the distance is positive, for example
      // 166 - 50 = 116.
      if (weekHour >= start || weekHour < end) return appearance;
      distance = start - weekHour;
    } else {
      // Equal start and end hours make an empty window, which can be neither current nor next.
      continue;
    }
    if (distance < best) {
      best = distance;
      next = &appearance;
    }
  }
  // The pointer refers to the local sorted copy, so the record has to be returned by value.
  return next ? *next : BossEventInfo();
}
