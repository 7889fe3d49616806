/*
 * Declares the request and reply pairs of four competitive modes, each built on the same steps:
 * fetch the standing and opponents, start a battle, report its end, and read the top lists. Reply
 * codes are the request code plus one. Start replies bring the full base info together with the
 * opponent and random state, and end replies bring event state, rewards and base info. Compete
 * shares its record type with the daily rank but adds a compete type to requests and replies, so
 * that several rankings can be told apart.
 */
#pragma once

// Weekend event, daily rank, compete and boss event messages.

#include <list>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "core/record/CGBossInfo.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerBossEventInfo.h"
#include "core/record/CGPlayerDailyRankInfo.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "core/rank/CGSpecialReward.h"
#include "core/rank/CGTopList.h"
#include "core/reward/CGGeneralRewardsReturn.h"

// Weekend event

class PackageMessagePVPTop10 : public PackageMessage {
 public:
  // Has no fields, so the protocol code is the whole request.
  PackageMessagePVPTop10() : PackageMessage(P_PVPEVENT_TOP10) {}
};

class PackageMessageReturnPVPTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnPVPTop10() : PackageMessageReturn(P_PVPEVENT_TOP10 + 1) {}
  // Left in the message for its receiver, as the player record keeps no copy of it.
  CGTopList m_top;
  MESSAGE_BODY(m_top)
};

class PackageMessageGetPVPPlayers : public PackageMessage {
 public:
  PackageMessageGetPVPPlayers() : PackageMessage(P_PVPEVENT_GET_PLAYER) {}
};

// Refreshes the player's stored event record. The reward fields are not touched by Apply, so the
// receiver has to deal with them before the message is gone.
class PackageMessageReturnGetPVPPlayers : public PackageMessageReturn {
 public:
  PackageMessageReturnGetPVPPlayers() : PackageMessageReturn(P_PVPEVENT_GET_PLAYER + 1) {}
  CGPlayerPVPEventInfo m_eventInfo;
  // m_specialReward is part of the body whatever this flag says. Check the flag before using the
  // reward.
  bool m_hasReward = false;
  CGSpecialReward m_specialReward;
  MESSAGE_BODY(m_eventInfo, m_hasReward, m_specialReward)
};

// Names the opponent by index, not by player id. The end request repeats that index, so keep it
// through the battle.
class PackageMessagePVPStart : public PackageMessage {
 public:
  PackageMessagePVPStart() : PackageMessage(P_PVPEVENT_BATTLE_START) {}
  int m_opponentIndex = 0;
  MESSAGE_BODY(m_opponentIndex)
};

// Apply assigns the whole base info, whereas the story start replies change only the AP and its
// time.
class PackageMessageReturnPVPStart : public PackageMessageReturn {
 public:
  PackageMessageReturnPVPStart() : PackageMessageReturn(P_PVPEVENT_BATTLE_START + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  MESSAGE_BODY(m_baseInfo, m_opponent, m_randInfo)
};

// Closes the battle opened by PackageMessagePVPStart. No battle key is involved: the opponent
// index is what links the two.
class PackageMessagePVPEnd : public PackageMessage {
 public:
  PackageMessagePVPEnd() : PackageMessage(P_PVPEVENT_BATTLE_END) {}
  int m_opponentIndex = 0;
  short m_result = 0;  // 0 lost, 1 won
  // Starts out from the random state of the start reply and is sent as it stands after the battle,
  // as in the story messages.
  cardbattle::CardBattleRandInfo m_randInfo;
  std::list<int> m_strategyTurns;
  MESSAGE_BODY(m_opponentIndex, m_result, m_randInfo, m_strategyTurns)
};

// Apply uses all three fields: base info and rewards go to UpdateReward, and the event record is
// replaced afterwards.
class PackageMessageReturnPVPEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnPVPEnd() : PackageMessageReturn(P_PVPEVENT_BATTLE_END + 1) {}
  CGPlayerPVPEventInfo m_eventInfo;
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_eventInfo, m_rewards, m_baseInfo)
};

class PackageMessagePVPLastTop10 : public PackageMessage {
 public:
  PackageMessagePVPLastTop10() : PackageMessage(P_PVPEVENT_LAST_TOP10) {}
};

// Besides the list it has the player's own rank and points, which the reply with the current top
// list lacks.
class PackageMessageReturnPVPLastTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnPVPLastTop10() : PackageMessageReturn(P_PVPEVENT_LAST_TOP10 + 1) {}
  CGTopList m_top;
  int m_selfRank = 0;
  int m_selfPts = 0;
  MESSAGE_BODY(m_top, m_selfRank, m_selfPts)
};

// Daily rank (no native sender)

class PackageMessageGetDailyRankPlayers : public PackageMessage {
 public:
  // Asks without a type, since there is a single daily rank. The compete version of this request
  // has to say which ranking is meant.
  PackageMessageGetDailyRankPlayers() : PackageMessage(P_DAILY_RANK_GET_PLAYER) {}
};

// Carries the same record type as the compete replies, but with no m_competeType to file it under.
class PackageMessageReturnGetDailyRankPlayers : public PackageMessageReturn {
 public:
  PackageMessageReturnGetDailyRankPlayers() : PackageMessageReturn(P_DAILY_RANK_GET_PLAYER + 1) {}
  CGPlayerDailyRankInfo m_dailyRankInfo;
  MESSAGE_BODY(m_dailyRankInfo)
};

// Sends one number, and PackageMessageDailyRankEnd sends a field of the same name first in its
// body.
class PackageMessageDailyRankStart : public PackageMessage {
 public:
  PackageMessageDailyRankStart() : PackageMessage(P_DAILY_RANK_BATTLE_START) {}
  int m_value = 0;
  MESSAGE_BODY(m_value)
};

// Same three fields as the weekend start reply, and its Apply likewise replaces the base info.
class PackageMessageReturnDailyRankStart : public PackageMessageReturn {
 public:
  PackageMessageReturnDailyRankStart() : PackageMessageReturn(P_DAILY_RANK_BATTLE_START + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  MESSAGE_BODY(m_baseInfo, m_opponent, m_randInfo)
};

// Mirrors the weekend end request field for field, with m_value in the place of the opponent
// index.
class PackageMessageDailyRankEnd : public PackageMessage {
 public:
  PackageMessageDailyRankEnd() : PackageMessage(P_DAILY_RANK_BATTLE_END) {}
  int m_value = 0;
  short m_result = 0;
  cardbattle::CardBattleRandInfo m_randInfo;
  std::list<int> m_strategyTurns;
  MESSAGE_BODY(m_value, m_result, m_randInfo, m_strategyTurns)
};

// Lists the rank record first, then rewards and base info, the order the weekend and boss end
// replies also use.
class PackageMessageReturnDailyRankEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnDailyRankEnd() : PackageMessageReturn(P_DAILY_RANK_BATTLE_END + 1) {}
  CGPlayerDailyRankInfo m_dailyRankInfo;
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_dailyRankInfo, m_rewards, m_baseInfo)
};

class PackageMessageDailyRankTop10 : public PackageMessage {
 public:
  PackageMessageDailyRankTop10() : PackageMessage(P_DAILY_RANK_TOP10) {}
};

// Holds two groups of players: the top of the ranking and those near the player. It uses plain
// vectors where the weekend and boss lists use CGTopList.
class PackageMessageReturnDailyRankTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnDailyRankTop10() : PackageMessageReturn(P_DAILY_RANK_TOP10 + 1) {}
  std::vector<cardbattle::CardBattlePlayerInfo> m_top10;
  std::vector<cardbattle::CardBattlePlayerInfo> m_aroundMe;
  // Ranks are kept in a vector of their own, because the neighbours' places cannot be told from
  // their position in m_aroundMe. Nothing in the type ties the two lengths together.
  std::vector<int> m_aroundMeRanks;
  MESSAGE_BODY(m_top10, m_aroundMe, m_aroundMeRanks)
};

// Compete: the daily rank as the screens use it

class PackageMessageGetCompetePlayers : public PackageMessage {
 public:
  // m_competeType starts at 0 and is sent as it is, so set it before sending.
  PackageMessageGetCompetePlayers() : PackageMessage(P_COMPETE_GET_PLAYER) {}
  int m_competeType = 0;
  MESSAGE_BODY(m_competeType)
};

// Repeats the type so that Apply can pass it to setCompeteInfo along with the record, without
// knowing the request.
class PackageMessageReturnGetCompetePlayers : public PackageMessageReturn {
 public:
  PackageMessageReturnGetCompetePlayers() : PackageMessageReturn(P_COMPETE_GET_PLAYER + 1) {}
  int m_competeType = 0;
  CGPlayerDailyRankInfo m_dailyRankInfo;
  MESSAGE_BODY(m_competeType, m_dailyRankInfo)
};

// Joining needs only the type. The reply has the same form as that of fetching the players, so a
// second fetch is not needed to get the record.
class PackageMessageJoinCompete : public PackageMessage {
 public:
  PackageMessageJoinCompete() : PackageMessage(P_COMPETE_JOIN) {}
  int m_competeType = 0;
  MESSAGE_BODY(m_competeType)
};

// Applied exactly like PackageMessageReturnGetCompetePlayers: the record for the type is set from
// the reply.
class PackageMessageReturnJoinCompete : public PackageMessageReturn {
 public:
  PackageMessageReturnJoinCompete() : PackageMessageReturn(P_COMPETE_JOIN + 1) {}
  int m_competeType = 0;
  CGPlayerDailyRankInfo m_dailyRankInfo;
  MESSAGE_BODY(m_competeType, m_dailyRankInfo)
};

// Type and index belong together, as an opponent index means something only within one ranking.
class PackageMessageCompeteStart : public PackageMessage {
 public:
  PackageMessageCompeteStart() : PackageMessage(P_COMPETE_BATTLE_START) {}
  int m_competeType = 0;
  int m_opponentIndex = 0;
  MESSAGE_BODY(m_competeType, m_opponentIndex)
};

class PackageMessageReturnCompeteStart : public PackageMessageReturn {
 public:
  PackageMessageReturnCompeteStart() : PackageMessageReturn(P_COMPETE_BATTLE_START + 1) {}
  // Apply does not use it, since the start changes only the base info. The record for the type is
  // next set by the end reply.
  int m_competeType = 0;
  CGPlayerBaseInfo m_baseInfo;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  MESSAGE_BODY(m_competeType, m_baseInfo, m_opponent, m_randInfo)
};

// Must carry the type and index of the start request. The start reply returns the type but not the
// index, so the sender has to remember it.
class PackageMessageCompeteEnd : public PackageMessage {
 public:
  PackageMessageCompeteEnd() : PackageMessage(P_COMPETE_BATTLE_END) {}
  int m_competeType = 0;
  int m_opponentIndex = 0;
  // Starts as 0, so an unset result is sent as 0.
  short m_result = 0;
  cardbattle::CardBattleRandInfo m_randInfo;
  std::list<int> m_strategyTurns;
  MESSAGE_BODY(m_competeType, m_opponentIndex, m_result, m_randInfo, m_strategyTurns)
};

// The type is needed here because Apply both books the rewards and sets the record belonging to
// that ranking.
class PackageMessageReturnCompeteEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnCompeteEnd() : PackageMessageReturn(P_COMPETE_BATTLE_END + 1) {}
  int m_competeType = 0;
  CGPlayerDailyRankInfo m_dailyRankInfo;
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_competeType, m_dailyRankInfo, m_rewards, m_baseInfo)
};

class PackageMessageCompeteTop10 : public PackageMessage {
 public:
  PackageMessageCompeteTop10() : PackageMessage(P_COMPETE_TOP10) {}
  int m_competeType = 0;
  MESSAGE_BODY(m_competeType)
};

// The daily rank's top list reply with the type put in front. A receiver can use the type to match
// the lists to the ranking on display.
class PackageMessageReturnCompeteTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnCompeteTop10() : PackageMessageReturn(P_COMPETE_TOP10 + 1) {}
  int m_competeType = 0;
  std::vector<cardbattle::CardBattlePlayerInfo> m_top10;
  std::vector<cardbattle::CardBattlePlayerInfo> m_aroundMe;
  std::vector<int> m_aroundMeRanks;
  MESSAGE_BODY(m_competeType, m_top10, m_aroundMe, m_aroundMeRanks)
};

// Boss event

class PackageMessageBossTop10 : public PackageMessage {
 public:
  // One of four boss top list requests without fields. Which list is wanted is expressed by the
  // code alone, so they cannot share one class with a parameter as the compete lists do.
  PackageMessageBossTop10() : PackageMessage(P_BOSSEVENT_TOP10) {}
};

class PackageMessageReturnBossTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnBossTop10() : PackageMessageReturn(P_BOSSEVENT_TOP10 + 1) {}
  CGTopList m_top;
  MESSAGE_BODY(m_top)
};

class PackageMessageBossGetPlayer : public PackageMessage {
 public:
  PackageMessageBossGetPlayer() : PackageMessage(P_BOSSEVENT_GET_PLAYER) {}
};

// Works like the weekend counterpart: Apply stores the event record and leaves the flag and
// special reward to the receiver.
class PackageMessageReturnBossGetPlayer : public PackageMessageReturn {
 public:
  PackageMessageReturnBossGetPlayer() : PackageMessageReturn(P_BOSSEVENT_GET_PLAYER + 1) {}
  CGPlayerBossEventInfo m_eventInfo;
  bool m_hasReward = false;
  CGSpecialReward m_specialReward;
  MESSAGE_BODY(m_eventInfo, m_hasReward, m_specialReward)
};

// Names the boss by id, unlike the other events, where an opponent is picked by index.
class PackageMessageBossStart : public PackageMessage {
 public:
  PackageMessageBossStart() : PackageMessage(P_BOSSEVENT_BATTLE_START) {}
  int m_bossId = 0;
  MESSAGE_BODY(m_bossId)
};

// The boss comes as an ordinary CardBattlePlayerInfo, the same type that describes a human
// opponent, so the battle can be set up in the same way. What is specific to bosses sits in
// m_bossInfo and m_bossIndex.
class PackageMessageReturnBossStart : public PackageMessageReturn {
 public:
  PackageMessageReturnBossStart() : PackageMessageReturn(P_BOSSEVENT_BATTLE_START + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  cardbattle::CardBattlePlayerInfo m_boss;
  cardbattle::CardBattleRandInfo m_randInfo;
  CGBossInfo m_bossInfo;
  // Not to be confused with m_bossId. The end request takes the id, not this index.
  int m_bossIndex = 0;
  MESSAGE_BODY(m_baseInfo, m_boss, m_randInfo, m_bossInfo, m_bossIndex)
};

// Repeats the boss id of the start request and adds the outcome, the random state and the strategy
// turns.
class PackageMessageBossEnd : public PackageMessage {
 public:
  PackageMessageBossEnd() : PackageMessage(P_BOSSEVENT_BATTLE_END) {}
  int m_bossId = 0;
  short m_result = 0;
  cardbattle::CardBattleRandInfo m_randInfo;
  std::list<int> m_strategyTurns;
  MESSAGE_BODY(m_bossId, m_result, m_randInfo, m_strategyTurns)
};

// Applied like the weekend end reply, except that the record replaced is the boss one.
class PackageMessageReturnBossEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnBossEnd() : PackageMessageReturn(P_BOSSEVENT_BATTLE_END + 1) {}
  CGPlayerBossEventInfo m_eventInfo;
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_eventInfo, m_rewards, m_baseInfo)
};

class PackageMessageBossLastTop10 : public PackageMessage {
 public:
  PackageMessageBossLastTop10() : PackageMessage(P_BOSSEVENT_LAST_TOP10) {}
};

// Adds the player's own rank and points to the list. Both are 0 until the body is read.
class PackageMessageReturnBossLastTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnBossLastTop10() : PackageMessageReturn(P_BOSSEVENT_LAST_TOP10 + 1) {}
  CGTopList m_top;
  int m_selfRank = 0;
  int m_selfPts = 0;
  MESSAGE_BODY(m_top, m_selfRank, m_selfPts)
};

class PackageMessageBossWeekTop10 : public PackageMessage {
 public:
  PackageMessageBossWeekTop10() : PackageMessage(P_BOSSEVENT_WEEK_TOP10) {}
};

// Contains the list only. The player's own rank and points appear in the replies for finished
// periods, here and in the weekend event.
class PackageMessageReturnBossWeekTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnBossWeekTop10() : PackageMessageReturn(P_BOSSEVENT_WEEK_TOP10 + 1) {}
  CGTopList m_top;
  MESSAGE_BODY(m_top)
};

class PackageMessageBossLastWeekTop10 : public PackageMessage {
 public:
  PackageMessageBossLastWeekTop10() : PackageMessage(P_BOSSEVENT_LAST_WEEK_TOP10) {}
};

// Has the same fields as PackageMessageReturnBossLastTop10, so the code that received the message
// must go by its protocol code or class to tell the two lists apart.
class PackageMessageReturnBossLastWeekTop10 : public PackageMessageReturn {
 public:
  PackageMessageReturnBossLastWeekTop10() : PackageMessageReturn(P_BOSSEVENT_LAST_WEEK_TOP10 + 1) {}
  CGTopList m_top;
  int m_selfRank = 0;
  int m_selfPts = 0;
  MESSAGE_BODY(m_top, m_selfRank, m_selfPts)
};
