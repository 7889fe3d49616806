/*
 * Declares the request and reply pairs for fighting story levels, exploring them, running
 * campaigns and fetching story replays. A reply's code is its request's code plus one. A battle
 * takes two exchanges: the start reply brings the opponent and the random state, the battle is
 * then played, and the end request reports the result with the state the battle left behind. The
 * end reply brings rewards, base info and the progress entry, which Apply writes into the player.
 */
#pragma once

// Story level, exploration, campaign and story replay messages.

#include <list>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "common/CGDateTime.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerLevelProcess.h"
#include "core/reward/CGGeneralRewardsReturn.h"

// The level is named by m_battleInfoId together with m_difficulty, and the end request repeats
// both along with the deck index. Keep the values used here until the battle is over.
class PackageMessageBattleStart : public PackageMessage {
 public:
  PackageMessageBattleStart() : PackageMessage(P_BATTLE_START) {}
  short m_deckIndex = 0;
  int m_battleInfoId = 0;
  int m_difficulty = 0;
  MESSAGE_BODY(m_deckIndex, m_battleInfoId, m_difficulty)
};

// Apply takes only the AP and its time from this reply. The opponent, random state and special
// info are left for whoever sets up the battle.
class PackageMessageReturnBattleStart : public PackageMessageReturn {
 public:
  PackageMessageReturnBattleStart() : PackageMessageReturn(P_BATTLE_START + 1) {}
  short m_AP = 0;  // the player's AP after the start
  CGDateTime m_APTime;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  cardbattle::CardBattleSpecialInfo m_specialInfo;
  MESSAGE_BODY(m_AP, m_APTime, m_opponent, m_randInfo, m_specialInfo)
};

// Repeats the three fields of the start request, since the start reply for a level gives no key
// that could identify the battle.
class PackageMessageBattleEnd : public PackageMessage {
 public:
  PackageMessageBattleEnd() : PackageMessage(P_BATTLE_END) {}
  short m_deckIndex = 0;
  int m_battleInfoId = 0;
  int m_difficulty = 0;
  // Starts as a loss, so a sender has to set it for a win. Test for a win with nonzero rather than
  // with 1, because 2 is also a win.
  short m_result = 0;                         // 0 lost, 1 won, 2 won while a special victory condition failed
  cardbattle::CardBattleRandInfo m_randInfo;  // the table's state after the battle
  std::list<int> m_strategyTurns;             // turns in which the player's strategy was used
  MESSAGE_BODY(m_deckIndex, m_battleInfoId, m_difficulty, m_result, m_randInfo, m_strategyTurns)
};

// Brings the whole base info, unlike the start reply, which has only the AP fields. Rewards and
// base info are handed to UpdateReward together.
class PackageMessageReturnBattleEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnBattleEnd() : PackageMessageReturn(P_BATTLE_END + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  // One level's entry, not the full table. Its own m_levelId is the key Apply stores it under, so
  // other levels are untouched.
  CGPlayerLevelProcess::SLevelProcess m_levelProcess;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_levelProcess)
};

// A campaign is chosen by id alone, with no difficulty.
class PackageMessageCampaignStart : public PackageMessage {
 public:
  PackageMessageCampaignStart() : PackageMessage(P_CAMPAIGN_START) {}
  short m_deckIndex = 0;
  int m_campaignId = 0;
  MESSAGE_BODY(m_deckIndex, m_campaignId)
};

// Differs from the level start reply by adding a battle key and having no special info.
class PackageMessageReturnCampaignStart : public PackageMessageReturn {
 public:
  PackageMessageReturnCampaignStart() : PackageMessageReturn(P_CAMPAIGN_START + 1) {}
  int m_battleKey = 0;  // sent back unchanged in the end request
  short m_AP = 0;
  CGDateTime m_APTime;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  MESSAGE_BODY(m_battleKey, m_AP, m_APTime, m_opponent, m_randInfo)
};

// Needs the key from the start reply, so it cannot be filled in from the start request alone.
class PackageMessageCampaignEnd : public PackageMessage {
 public:
  PackageMessageCampaignEnd() : PackageMessage(P_CAMPAIGN_END) {}
  short m_deckIndex = 0;
  int m_campaignId = 0;
  // Copy of m_battleKey from PackageMessageReturnCampaignStart. The default 0 is only a
  // placeholder until that copy is made.
  int m_battleKey = 0;
  short m_result = 0;  // 0 lost, 1 won
  cardbattle::CardBattleRandInfo m_randInfo;
  std::list<int> m_strategyTurns;
  MESSAGE_BODY(m_deckIndex, m_campaignId, m_battleKey, m_result, m_randInfo, m_strategyTurns)
};

class PackageMessageReturnCampaignEnd : public PackageMessageReturn {
 public:
  PackageMessageReturnCampaignEnd() : PackageMessageReturn(P_CAMPAIGN_END + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  // Stored by Apply only when its caller passes won as true. After a loss the entry is read but
  // not used.
  CGPlayerLevelProcess::SCampaignProcess m_campaignProcess;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_campaignProcess)
};

class PackageMessageCampaignReset : public PackageMessage {
 public:
  PackageMessageCampaignReset() : PackageMessage(P_CAMPAIGN_RESET) {}
  int m_campaignId = 0;
  MESSAGE_BODY(m_campaignId)
};

// Brings the campaign's entry as it stands after the reset. Apply overwrites the stored one
// without conditions, and neither rewards nor base info take part.
class PackageMessageReturnCampaignReset : public PackageMessageReturn {
 public:
  PackageMessageReturnCampaignReset() : PackageMessageReturn(P_CAMPAIGN_RESET + 1) {}
  CGPlayerLevelProcess::SCampaignProcess m_campaignProcess;
  MESSAGE_BODY(m_campaignProcess)
};

// Exploring is a single exchange with no start and end, so there is no deck, result or random
// state to send.
class PackageMessageBattleExplore : public PackageMessage {
 public:
  PackageMessageBattleExplore() : PackageMessage(P_BATTLE_EXPLORE) {}
  int m_battleInfoId = 0;
  MESSAGE_BODY(m_battleInfoId)
};

// Has the same three fields as the level end reply and is applied in the same way.
class PackageMessageReturnBattleExplore : public PackageMessageReturn {
 public:
  PackageMessageReturnBattleExplore() : PackageMessageReturn(P_BATTLE_EXPLORE + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  CGPlayerLevelProcess::SLevelProcess m_levelProcess;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_levelProcess)
};

// Uses the literal codes 450 and 451 for request and reply instead of a named constant. Change
// them as a pair to keep the plus one rule.
class PackageMessageGetStoryBattleReplay : public PackageMessage {
 public:
  PackageMessageGetStoryBattleReplay() : PackageMessage(450) {}
  int m_battleInfoId = 0;
  int m_difficulty = 0;  // filter 0..2
  MESSAGE_BODY(m_battleInfoId, m_difficulty)
};

class PackageMessageReturnGetStoryBattleReplay : public PackageMessageReturn {
 public:
  PackageMessageReturnGetStoryBattleReplay() : PackageMessageReturn(451) {}
  // May be empty. The replays stay in the message and are not copied into the player.
  std::vector<cardbattle::CardBattleReplayInfo> m_replays;
  MESSAGE_BODY(m_replays)
};
