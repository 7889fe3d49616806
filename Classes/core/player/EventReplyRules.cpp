/*
 * Carries the event replies over into the player record. Start replies overwrite the whole base
 * record, end replies pass the base record and the rewards through UpdateReward and then store the
 * new event state, and the remaining replies store event state alone. The weekend and boss events
 * keep one state each, while the daily-rank state is kept per compete type.
 */
#include "core/player/EventReplyRules.h"

#include "core/record/CGPlayerInfo.h"

void ApplyReply(const PackageMessageReturnGetPVPPlayers& reply, CGPlayerInfo& player) {
  player.m_pvpEventInfo = reply.m_eventInfo;
}

void ApplyReply(const PackageMessageReturnPVPStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnPVPEnd& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_pvpEventInfo = reply.m_eventInfo;
}

void ApplyReply(const PackageMessageReturnDailyRankStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnGetCompetePlayers& reply, CGPlayerInfo& player) {
  // Only the entry of this compete type is overwritten or created; the states of the other types
  // stay.
  player.m_competeInfo.setCompeteInfo(reply.m_competeType, reply.m_dailyRankInfo);
}

void ApplyReply(const PackageMessageReturnJoinCompete& reply, CGPlayerInfo& player) {
  player.m_competeInfo.setCompeteInfo(reply.m_competeType, reply.m_dailyRankInfo);
}

void ApplyReply(const PackageMessageReturnCompeteStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnCompeteEnd& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_competeInfo.setCompeteInfo(reply.m_competeType, reply.m_dailyRankInfo);
}

void ApplyReply(const PackageMessageReturnBossGetPlayer& reply, CGPlayerInfo& player) {
  // Replaces the whole state including the current boss, so nothing of the previous event state
  // survives.
  player.m_bossEventInfo = reply.m_eventInfo;
}

void ApplyReply(const PackageMessageReturnBossStart& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnBossEnd& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_bossEventInfo = reply.m_eventInfo;
}
