/*
 * Reads reward templates from XML and tests their date windows. LoadAll builds a fresh template
 * for each element and keeps it only if Load accepts it.
 */
#include "core/rank/CGRankRewardTemplate.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

namespace {

const char kDefaultStart[] = "2000-01-01-00-00-00";
const char kDefaultEnd[] = "2099-01-01-00-00-00";

}  // namespace

CGRankRewardTemplate::CGRankRewardTemplate() {
  m_startTime.SetTime_Str(kDefaultStart);
  m_endTime.SetTime_Str(kDefaultEnd);
}

bool CGRankRewardTemplate::Load(const TiXmlElement* element) {
  // Both bounds are needed to match a player count. A failure can leave the first bound already
  // set, which does no harm in LoadAll because it drops the object.
  if (!element || !XmlDataFile::QueryInt(element, "onlinestart", m_onlineStart) ||
      !XmlDataFile::QueryInt(element, "onlineend", m_onlineEnd)) {
    return false;
  }
  m_startTime = XmlDataFile::DateTime(element, "starttime", kDefaultStart);
  m_endTime = XmlDataFile::DateTime(element, "endtime", kDefaultEnd);
  // The rewards are inserted into the lists already present, so loading one object twice would
  // double its set.
  return m_reward.Load(element) != 0;
}

void CGRankRewardTemplate::LoadAll(const TiXmlElement* parent, std::vector<CGRankRewardTemplate>& templates) {
  for (const TiXmlElement* e = parent->FirstChildElement("RankRewardTemplate"); e;
       e = e->NextSiblingElement("RankRewardTemplate")) {
    CGRankRewardTemplate rewardTemplate;
    if (rewardTemplate.Load(e)) templates.push_back(rewardTemplate);
  }
}

bool CGRankRewardTemplate::IsValidAt(const CGDateTime& when) const {
  int64_t at = when.GetTime_t();
  // The end is exclusive, so of two adjoining windows only the later one holds at the shared
  // moment.
  return m_startTime.GetTime_t() <= at && at < m_endTime.GetTime_t();
}
