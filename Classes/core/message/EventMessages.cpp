/*
 * Stores the replies of the weekend, daily rank, compete and boss events in the player. Start
 * replies replace the base info outright. End replies go through UpdateReward, which takes the
 * rewards as well, and then overwrite the event's own record. Top lists are not stored here.
 */
#include "core/message/EventMessages.h"

#include "core/player/CGPlayerInfo.h"

void PackageMessageReturnGetPVPPlayers::Apply(CGPlayerInfo& player) const {
  player.m_pvpEventInfo = m_eventInfo;
}

void PackageMessageReturnPVPStart::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnPVPEnd::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_pvpEventInfo = m_eventInfo;
}

void PackageMessageReturnDailyRankStart::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnGetCompetePlayers::Apply(CGPlayerInfo& player) const {
  // The type selects which compete record is set. It comes from the reply, so the request is not
  // needed at this point.
  player.m_competeInfo.setCompeteInfo(m_competeType, m_dailyRankInfo);
}

void PackageMessageReturnJoinCompete::Apply(CGPlayerInfo& player) const {
  player.m_competeInfo.setCompeteInfo(m_competeType, m_dailyRankInfo);
}

void PackageMessageReturnCompeteStart::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnCompeteEnd::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  // Standings after the battle replace the earlier ones for this type only as the reply states
  // them; nothing is added up here.
  player.m_competeInfo.setCompeteInfo(m_competeType, m_dailyRankInfo);
}

void PackageMessageReturnBossGetPlayer::Apply(CGPlayerInfo& player) const {
  player.m_bossEventInfo = m_eventInfo;
}

void PackageMessageReturnBossStart::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnBossEnd::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_bossEventInfo = m_eventInfo;
}
