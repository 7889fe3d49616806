/*
 * Builds the two sorted reward lists of a ranked event from XML and answers questions about them.
 * Each entry is filled completely before it is inserted, because its key decides its place.
 * Loading adds to the lists and does not clear them.
 */
#include "core/rank/CGSpecialReward.h"

#include <tinyxml.h>

#include <algorithm>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

namespace {

// Inserts before the first entry with a greater key, so equal keys keep file order.
template <class Entry, class Key>
void insertByKey(std::vector<Entry>& list, const Entry& entry, Key key) {
  // The search relies on the list being sorted already, which holds as long as entries come in
  // through here. Into the keys 1, 4, 6 a second 4 goes between 4 and 6.
  auto at = std::upper_bound(list.begin(), list.end(), entry,
                             [key](const Entry& a, const Entry& b) { return a.*key < b.*key; });
  list.insert(at, entry);
}

}  // namespace

int CGSpecialReward::Load(const TiXmlElement* element) {
  if (!element) return 0;
  for (const TiXmlElement* e = element->FirstChildElement("RankReward"); e;
       e = e->NextSiblingElement("RankReward")) {
    CGRankReward reward;
    XmlDataFile::QueryInts(e, {{"rankstart", &reward.m_rankStart}, {"rankend", &reward.m_rankEnd}});
    reward.m_rewards.Load(e);
    insertByKey(m_rankRewards, reward, &CGRankReward::m_rankStart);
  }
  for (const TiXmlElement* e = element->FirstChildElement("PtsReward"); e;
       e = e->NextSiblingElement("PtsReward")) {
    CGPtsReward reward;
    XmlDataFile::QueryInt(e, "pts", reward.m_pts);
    reward.m_rewards.Load(e);
    insertByKey(m_ptsRewards, reward, &CGPtsReward::m_pts);
  }
  // An element without reward children still counts as loaded.
  return 1;
}

int CGSpecialReward::GetMaxRewardRank() const {
  int rank = 0;
  // The list is sorted by start rank, not end rank, so the last entry need not reach furthest: the
  // bands 1 to 100 and 2 to 10 give 100.
  for (const CGRankReward& reward : m_rankRewards) rank = std::max(rank, reward.m_rankEnd);
  return rank;
}

void CGSpecialReward::SetCardAndPoolTradeable(bool tradeable) {
  for (CGRankReward& reward : m_rankRewards) reward.m_rewards.SetCardAndPoolTradeable(tradeable);
  for (CGPtsReward& reward : m_ptsRewards) reward.m_rewards.SetCardAndPoolTradeable(tradeable);
}
