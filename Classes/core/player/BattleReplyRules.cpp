/*
 * Writes battle results into the player record. Start replies touch only the AP and its time; end
 * and explore replies pass rewards through UpdateReward and then store progress under the id found
 * in the reply itself.
 */
#include "core/player/BattleReplyRules.h"

#include "core/record/CGPlayerInfo.h"

void ApplyReply(const PackageMessageReturnBattleStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo.m_AP = reply.m_AP;
  player.m_baseInfo.m_APTime = reply.m_APTime;
}

void ApplyReply(const PackageMessageReturnBattleEnd& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_levelProcess.m_levels[reply.m_levelProcess.m_levelId] = reply.m_levelProcess;
}

void ApplyReply(const PackageMessageReturnCampaignStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo.m_AP = reply.m_AP;
  player.m_baseInfo.m_APTime = reply.m_APTime;
}

void ApplyReply(const PackageMessageReturnCampaignEnd& reply, CGPlayerInfo& player, bool won) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  // A lost campaign battle still applies the base record and rewards above, but the old progress
  // entry stays.
  if (won) player.m_levelProcess.m_campaigns[reply.m_campaignProcess.m_campaignId] = reply.m_campaignProcess;
}

void ApplyReply(const PackageMessageReturnCampaignReset& reply, CGPlayerInfo& player) {
  // A reset carries no rewards, so only the progress changes.
  player.m_levelProcess.m_campaigns[reply.m_campaignProcess.m_campaignId] = reply.m_campaignProcess;
}

void ApplyReply(const PackageMessageReturnBattleExplore& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_levelProcess.m_levels[reply.m_levelProcess.m_levelId] = reply.m_levelProcess;
}
