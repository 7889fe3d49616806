/*
 * Turns just the first item to gold, calling CGReward::Load because the parent's Load would
 * convert them all.
 */
#include "core/reward/rule/CGDailyLoginReward2.h"

bool CGDailyLoginReward2::Load(const TiXmlElement* element) {
  if (!CGReward::Load(element)) return false;
  if (!m_entries.empty() && m_entries.front().GetRewardCount() > 0) {
    m_entries.front().m_rewards.m_rewards.front().m_type = CGGeneralRewardInfo::E_GOLD;
  }
  return true;
}
