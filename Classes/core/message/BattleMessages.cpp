/*
 * Copies the replies to level, campaign and exploration requests into the player's record. Start
 * replies overwrite only the AP and its time, while end and explore replies pass base info and
 * rewards to UpdateReward, then store a progress entry under the id the entry itself carries.
 */
#include "core/message/BattleMessages.h"

#include "core/player/CGPlayerInfo.h"

void PackageMessageReturnBattleStart::Apply(CGPlayerInfo& player) const {
  player.m_baseInfo.m_AP = m_AP;
  player.m_baseInfo.m_APTime = m_APTime;
}

void PackageMessageReturnBattleEnd::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_levelProcess.m_levels[m_levelProcess.m_levelId] = m_levelProcess;
}

void PackageMessageReturnCampaignStart::Apply(CGPlayerInfo& player) const {
  player.m_baseInfo.m_AP = m_AP;
  player.m_baseInfo.m_APTime = m_APTime;
}

void PackageMessageReturnCampaignEnd::Apply(CGPlayerInfo& player, bool won) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  // A lost battle still goes through UpdateReward but leaves the stored campaign entry as it was.
  // The caller supplies won because this reply declares no result field.
  if (won) player.m_levelProcess.m_campaigns[m_campaignProcess.m_campaignId] = m_campaignProcess;
}

void PackageMessageReturnCampaignReset::Apply(CGPlayerInfo& player) const {
  player.m_levelProcess.m_campaigns[m_campaignProcess.m_campaignId] = m_campaignProcess;
}

void PackageMessageReturnBattleExplore::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_levelProcess.m_levels[m_levelProcess.m_levelId] = m_levelProcess;
}
