/*
 * Reads the entries of a rule and supplies the defaults for rule classes to override, which offer
 * and unlock nothing. Overrides start from ProgressOf, and daily rules test it with TakenToday and
 * stamp it with Now, so both sides use server time.
 */
#include "core/reward/CGReward.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

using cardbattle::XmlDataFile;

std::vector<CGRewardInfo> CGReward::GetDisplayRewardsInfo(const CGPlayerInfo&) { return m_entries; }

bool CGReward::Load(const TiXmlElement* element) {
  if (!element || !XmlDataFile::QueryInt(element, "id", m_id)) return false;
  if (const char* title = XmlDataFile::Text(element, "title")) m_title = title;
  // Cleared only after the id was read, so an element without one leaves the old entries.
  m_entries.clear();
  for (const TiXmlElement* e = element->FirstChildElement("RewardInfo"); e;
       e = e->NextSiblingElement("RewardInfo")) {
    // Index 65536 would need a 17th bit and get the reward id of entry 0.
    if (GetEntryCount() == kMaxEntries) {
      GameCommon::GameLog("reward %d has more than %d entries", m_id, kMaxEntries);
      break;
    }
    // An entry that fails to load keeps its place, so later indices do not shift.
    m_entries.emplace_back();
    m_entries.back().Load(e);
  }
  return true;
}

bool CGReward::CheckNextReward(const CGPlayerInfo&, CGRewardInfo&, SRewardProgress&) { return false; }

void CGReward::GetUnlockedReward(const CGPlayerInfo&, std::set<int>&) {}

bool CGReward::CheckReward(const CGPlayerInfo&, CGRewardInfo&) { return false; }

const CGRewardInfo* CGReward::GetEntry(int index) const {
  if (index < 0 || index >= GetEntryCount()) return nullptr;
  return &m_entries[static_cast<size_t>(index)];
}

void CGReward::SetCardsTradeable(bool tradeable) {
  for (CGRewardInfo& entry : m_entries) entry.m_rewards.SetCardTradeable(tradeable);
}

CGReward::SRewardProgress CGReward::ProgressOf(const CGPlayerInfo& player) const {
  SRewardProgress progress;
  player.m_rewardProgress.GetRewardProgress(m_id, progress);
  return progress;
}

bool CGReward::TakenToday(const SRewardProgress& progress) {
  // The step is tested first, as a rule never taken has no date to compare.
  return progress.m_step >= 0 && CGDateTime::IsSameDay(progress.m_time, Now());
}

CGDateTime CGReward::Now() { return CGDateTime::getCurrentServerDatetime(); }
