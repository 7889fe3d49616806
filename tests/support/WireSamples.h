#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "core/data/CGPlayerMailInfo.h"
#include "core/record/CGBossInfo.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerBossEventInfo.h"
#include "core/record/CGPlayerCompeteInfo.h"
#include "core/record/CGPlayerDailyRankInfo.h"
#include "core/record/CGPlayerInfo.h"
#include "core/record/CGPlayerLevelProcess.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "core/reward/CGGeneralRewardsReturn.h"

// Sample records written out by hand as hex text in wire order, one group of digits per field, and the checks
// of what they hold. The record tests read them alone; the message tests read them inside bodies.
namespace testsupport::wiresample {

// 2014-03-07 09:05:00 and 2015-12-31 23:59:58 as six i16.
inline const std::string kTime = "de07 0300 0700 0900 0500 0000";
inline const std::string kLaterTime = "df07 0c00 1f00 1700 3b00 3a00";
inline const std::string kTimeText = "2014-03-07-09-05-00";
inline const std::string kLaterTimeText = "2015-12-31-23-59-58";

// uid 0x0102030405060708, card id 12, attack 120.5, HP 300.25, level 7, exp 55, 2 stars, not tradeable,
// locked; then blessed 3 times, inscription 2030.
inline const std::string kCardNineFields =
    "0807060504030201 | 0c000000 | 0000f142 | 00209643 | 07000000 | 37000000 | 02000000 | 0000 | 0100";
inline const std::string kCard = kCardNineFields + " | 03000000 | ee070000";

// uid 77, strategy id 7, level 3, exp 40, locked.
inline const std::string kStrategy = "4d00000000000000 | 07000000 | 03000000 | 28000000 | 0100";

// "Hero", head icon 4, HP 1500, level 31, the strategy above, one card (the one above), strategy from turn 5.
inline const std::string kSide = "0400 4865726f | 04000000 | dc050000 | 1f000000 | " + kStrategy +
                                 " | 01000000 | " + kCard + " | 05000000";
// "Ra", head icon 9, HP 300, level 2, no strategy, no cards, strategy from turn 0.
inline const std::string kOtherSide =
    "0200 5261 | 09000000 | 2c010000 | 02000000 | 0000000000000000 00000000 00000000 00000000 0000 | "
    "00000000 | "
    "00000000";

// Four values 1, 50, 100, 255.
inline const std::string kRandomTable = "04000000 | 01 32 64 ff";

// A gold reward of 100 to 200.
inline const std::string kGoldItem = "00000000 | 64000000 | c8000000";

// Player 1001 "Ann": VIP 2, level 18, exp 340, HP 2500, cost 60, 5 slots, gold 12345, money 250, ticket 7,
// ginseng 3, token 44; bag 80, AP 35 at kTime, AP extra time 2014-03-06 08:00, 1 AP recovery; created
// 2013-01-02 03:04:05, logged in 2014-03-07 09:00; tutorial 900, 40 logins, 6 in a row, a GM, paid 600,
// invited, invited 4, head icon 12, paid money 30, PP 9 at 2014-03-07 10:00, PP extra time 2014-03-05 11:00,
// 2 PP recoveries, ganoderma 8, address "1.2", value 77, renaming demanded.
inline const std::string kBaseInfo =
    "e9030000 | 0300 416e6e | 02000000 | 12000000 | 54010000 | c4090000 | 3c000000 | 05000000 | 39300000 | "
    "fa000000 | 07000000 | 03000000 | 2c000000 | 5000 | 2300 | " +
    kTime +
    " | de07 0300 0600 0800 0000 0000 | 01000000 | dd07 0100 0200 0300 0400 0500 | "
    "de07 0300 0700 0900 0000 0000 | 84030000 | 28000000 | 06000000 | 01000000 | 58020000 | 01000000 | "
    "04000000 | 0c000000 | 1e000000 | 09000000 | de07 0300 0700 0a00 0000 0000 | "
    "de07 0300 0500 0b00 0000 0000 | 02000000 | 08000000 | 0300 312e32 | 4d000000 | 01000000";

// Gold 500 (x1.5), money 20, ticket 1, ginseng 2, exp 60 (x2), points 30 (x1.25), AP 5, ganoderma 3, token 9;
// the card above in state 1, the strategy above, 13 pieces of strategy 7, 2 inscriptions 2030.
inline const std::string kRewardsReturn =
    "f4010000 | 0000c03f | 14000000 | 01000000 | 02000000 | 3c000000 | 00000040 | 1e000000 | 0000a03f | "
    "05000000 | 03000000 | 09000000 | 0100 " +
    kCard + " 01000000 | 0100 " + kStrategy + " | 0100 07000000 0d000000 | 0100 ee070000 02000000";

// Parts of the player record.
// Level 101 cleared on difficulties 0 and 1, counters 2 to 5; campaign 7 at floor 3, reset once at kTime, 9.
inline const std::string kLevelProcess =
    "01000000 | 65000000 0100 0100 0000 02000000 03000000 04000000 05000000 | "
    "01000000 | 07000000 0300 0100 09000000 " +
    kTime;
// Event 5, streak 3, 1200 points, rank 17, one opponent ("Ra") worth 410.
inline const std::string kPvpEvent =
    "05000000 | 03000000 | b0040000 | 11000000 | 0100 " + kOtherSide + " | 0100 9a010000";
// Rank 42, reward type 3, opponent ranks 40 and 41, one opponent ("Ra").
inline const std::string kDailyRank = "2a000000 | 03000000 | 0200 28000000 29000000 | 0100 " + kOtherSide;
// Boss 300 of event 6, lineup 8, HP 5000 of 9000, born at kTime.
inline const std::string kBoss = "2c010000 | 06000000 | 08000000 | 88130000 | 28230000 | " + kTime;
// Event 6, 700 points, rank 3, 2 chances, last boss 300, 9100 points in all, 55 players, 120 this week.
inline const std::string kBossEvent =
    "06000000 | bc020000 | 03000000 | 02000000 | 2c010000 | 8c230000 | "
    "37000000 | 78000000 | " +
    kBoss;
// Mail 16 of type 2, "Hi" / "Gift", sent at kTime, unread, with the gold reward; one unread in all.
inline const std::string kMail =
    "1000000000000000 | 02000000 | 0200 4869 | 0400 47696674 | " + kTime + " | 01000000 | 0100 " + kGoldItem;
inline const std::string kMailInfo = "01000000 | 0100 " + kMail;
// Reward rule 3 taken up to entry 2 at kTime.
inline const std::string kRewardProgress = "01000000 | 03000000 02000000 " + kTime;
// Activity 31 taken at kTime.
inline const std::string kActivityTaken = "0100 | 1f000000 " + kTime;
// Card ids 1, 5 and 12 owned once.
inline const std::string kCardGuide = "0300 | 01000000 05000000 0c000000";
// Compete type 1 with the daily rank state above.
inline const std::string kCompete = "0100 | 01000000 " + kDailyRank;
// Lineup 1 current, lineup 1 of the card above with the strategy above from turn 4.
inline const std::string kLineups =
    "0100 | 0000 | 0100 0807060504030201 | 0000 | 0000 | "
    "0000000000000000 4d00000000000000 0000000000000000 0000000000000000 | 00000000 04000000 00000000 "
    "00000000";

// The whole player record, every part filled.
inline const std::string kPlayerInfo = kBaseInfo + " | 0100 " + kCard + " | " + kLevelProcess + " | " +
                                       kLineups + " | 0100 " + kStrategy + " | 0100 07000000 0d000000 | " +
                                       kPvpEvent + " | " + kBossEvent + " | " + kMailInfo + " | " +
                                       kRewardProgress + " | " + kActivityTaken + " | " + kCardGuide + " | " +
                                       kCompete + " | 0100 ee070000 02000000";

inline void ExpectCard(const cardbattle::CardInfo& card) {
  EXPECT_EQ(card.m_CardUID, 0x0102030405060708LL);
  EXPECT_EQ(card.m_CardID, 12);
  EXPECT_EQ(card.m_Attack, 120.5f);
  EXPECT_EQ(card.m_HP, 300.25f);
  EXPECT_EQ(card.m_Level, 7);
  EXPECT_EQ(card.m_Exp, 55);
  EXPECT_EQ(card.m_Stars, 2);
  EXPECT_EQ(card.m_tradeable, 0);
  EXPECT_EQ(card.m_locked, 1);
  EXPECT_EQ(card.m_blessTimes, 3);
  EXPECT_EQ(card.m_inscriptionId, 2030);
}

inline void ExpectStrategy(const cardbattle::StrategyInfo& strategy) {
  EXPECT_EQ(strategy.m_StrategyUID, 77);
  EXPECT_EQ(strategy.m_StrategyID, 7);
  EXPECT_EQ(strategy.m_Level, 3);
  EXPECT_EQ(strategy.m_Exp, 40);
  EXPECT_EQ(strategy.m_locked, 1);
}

inline void ExpectSide(const cardbattle::CardBattlePlayerInfo& side) {
  EXPECT_EQ(side.m_roleName, "Hero");
  EXPECT_EQ(side.m_headIcon, 4);
  EXPECT_EQ(side.m_playerHP, 1500);
  EXPECT_EQ(side.m_playerLevel, 31);
  ExpectStrategy(side.m_strategyInfo);
  ASSERT_EQ(side.m_vectorCardInfo.size(), 1u);
  ExpectCard(side.m_vectorCardInfo[0]);
  EXPECT_EQ(side.m_StrategyStartTurn, 5);
}

inline void ExpectOtherSide(const cardbattle::CardBattlePlayerInfo& side) {
  EXPECT_EQ(side.m_roleName, "Ra");
  EXPECT_EQ(side.m_headIcon, 9);
  EXPECT_EQ(side.m_playerHP, 300);
  EXPECT_EQ(side.m_playerLevel, 2);
  EXPECT_EQ(side.m_strategyInfo.m_StrategyID, 0);
  EXPECT_TRUE(side.m_vectorCardInfo.empty());
  EXPECT_EQ(side.m_StrategyStartTurn, 0);
}

inline void ExpectBaseInfo(const CGPlayerBaseInfo& base) {
  EXPECT_EQ(base.m_playerId, 1001);
  EXPECT_EQ(base.m_roleName, "Ann");
  EXPECT_EQ(base.m_vip, 2);
  EXPECT_EQ(base.m_level, 18);
  EXPECT_EQ(base.m_exp, 340);
  EXPECT_EQ(base.m_Hp, 2500);
  EXPECT_EQ(base.m_cost, 60);
  EXPECT_EQ(base.m_slot, 5);
  EXPECT_EQ(base.m_gold, 12345);
  EXPECT_EQ(base.m_money, 250);
  EXPECT_EQ(base.m_ticket, 7);
  EXPECT_EQ(base.m_ginseng, 3);
  EXPECT_EQ(base.m_token, 44);
  EXPECT_EQ(base.m_bag, 80);
  EXPECT_EQ(base.m_AP, 35);
  EXPECT_EQ(base.m_APTime.GetTime_Str(), kTimeText);
  EXPECT_EQ(base.m_APExtraTime.GetTime_Str(), "2014-03-06-08-00-00");
  EXPECT_EQ(base.m_APTodayRecoverCount, 1);
  EXPECT_EQ(base.m_CreateTime.GetTime_Str(), "2013-01-02-03-04-05");
  EXPECT_EQ(base.m_LoginTime.GetTime_Str(), "2014-03-07-09-00-00");
  EXPECT_EQ(base.m_tutorial, 900);
  EXPECT_EQ(base.m_totalLogin, 40);
  EXPECT_EQ(base.m_continuousLogin, 6);
  EXPECT_EQ(base.m_roletype, CGPlayerBaseInfo::E_GM);
  EXPECT_EQ(base.m_totalpay, 600);
  EXPECT_EQ(base.m_invited, 1);
  EXPECT_EQ(base.m_inviteCount, 4);
  EXPECT_EQ(base.m_headIcon, 12);
  EXPECT_EQ(base.m_payedMoney, 30);
  EXPECT_EQ(base.m_PP, 9);
  EXPECT_EQ(base.m_PPTime.GetTime_Str(), "2014-03-07-10-00-00");
  EXPECT_EQ(base.m_PPExtraTime.GetTime_Str(), "2014-03-05-11-00-00");
  EXPECT_EQ(base.m_PPTodayRecoverCount, 2);
  EXPECT_EQ(base.m_ganoderma, 8);
  EXPECT_EQ(base.m_ip, "1.2");
  EXPECT_EQ(base.m_baseValue1, 77);
  EXPECT_EQ(base.m_needRename, 1);
}

inline void ExpectRewardsReturn(const CGGeneralRewardsReturn& rewards) {
  EXPECT_EQ(rewards.m_gold, 500);
  EXPECT_EQ(rewards.m_goldparam, 1.5f);
  EXPECT_EQ(rewards.m_money, 20);
  EXPECT_EQ(rewards.m_ticket, 1);
  EXPECT_EQ(rewards.m_ginseng, 2);
  EXPECT_EQ(rewards.m_exp, 60);
  EXPECT_EQ(rewards.m_expparam, 2.0f);
  EXPECT_EQ(rewards.m_pts, 30);
  EXPECT_EQ(rewards.m_ptsparam, 1.25f);
  EXPECT_EQ(rewards.m_ap, 5);
  EXPECT_EQ(rewards.m_ganoderma, 3);
  EXPECT_EQ(rewards.m_token, 9);
  ASSERT_EQ(rewards.m_cards.size(), 1u);
  ExpectCard(rewards.m_cards[0]);
  EXPECT_EQ(rewards.m_cards[0].m_state, 1);
  ASSERT_EQ(rewards.m_strategies.size(), 1u);
  ExpectStrategy(rewards.m_strategies[0]);
  ASSERT_EQ(rewards.m_strategypieces.size(), 1u);
  EXPECT_EQ(rewards.m_strategypieces[0].m_StrategyID, 7);
  EXPECT_EQ(rewards.m_strategypieces[0].m_count, 13);
  ASSERT_EQ(rewards.m_inscriptions.size(), 1u);
  EXPECT_EQ(rewards.m_inscriptions[0].m_inscriptionId, 2030);
  EXPECT_EQ(rewards.m_inscriptions[0].m_count, 2);
}

inline void ExpectLevelProcess(const CGPlayerLevelProcess& process) {
  ASSERT_EQ(process.m_levels.size(), 1u);
  const CGPlayerLevelProcess::SLevelProcess& level = process.m_levels.at(101);
  EXPECT_EQ(level.m_levelId, 101);
  EXPECT_EQ(level.m_difficultyClear[0], 1);
  EXPECT_EQ(level.m_difficultyClear[1], 1);
  EXPECT_EQ(level.m_difficultyClear[2], 0);
  EXPECT_EQ(level.m_counters[0], 2);
  EXPECT_EQ(level.m_counters[3], 5);
  ASSERT_EQ(process.m_campaigns.size(), 1u);
  const CGPlayerLevelProcess::SCampaignProcess& campaign = process.m_campaigns.at(7);
  EXPECT_EQ(campaign.m_campaignId, 7);
  EXPECT_EQ(campaign.m_currentFloor, 3);
  EXPECT_EQ(campaign.m_resetCount, 1);
  EXPECT_EQ(campaign.m_value, 9);
  EXPECT_EQ(campaign.m_resetTime.GetTime_Str(), kTimeText);
}

inline void ExpectPvpEvent(const CGPlayerPVPEventInfo& event) {
  EXPECT_EQ(event.m_eventid, 5);
  EXPECT_EQ(event.m_combo, 3);
  EXPECT_EQ(event.m_pts, 1200);
  EXPECT_EQ(event.m_rank, 17);
  ASSERT_EQ(event.m_pvpOpponents.size(), 1u);
  ExpectOtherSide(event.m_pvpOpponents[0]);
  EXPECT_EQ(event.m_pvpOpponentPts, (std::vector<int>{410}));
}

inline void ExpectDailyRank(const CGPlayerDailyRankInfo& rank) {
  EXPECT_EQ(rank.m_dailyRank, 42);
  EXPECT_EQ(rank.m_RewardType, 3);
  EXPECT_EQ(rank.m_pvpOpponentRanks, (std::vector<int>{40, 41}));
  ASSERT_EQ(rank.m_pvpOpponents.size(), 1u);
  ExpectOtherSide(rank.m_pvpOpponents[0]);
}

inline void ExpectBoss(const CGBossInfo& boss) {
  EXPECT_EQ(boss.m_roleid, 300);
  EXPECT_EQ(boss.m_eventid, 6);
  EXPECT_EQ(boss.m_showid, 8);
  EXPECT_EQ(boss.m_currentHp, 5000);
  EXPECT_EQ(boss.m_maxHp, 9000);
  EXPECT_EQ(boss.m_bornTime.GetTime_Str(), kTimeText);
}

inline void ExpectBossEvent(const CGPlayerBossEventInfo& event) {
  EXPECT_EQ(event.m_eventid, 6);
  EXPECT_EQ(event.m_pts, 700);
  EXPECT_EQ(event.m_rank, 3);
  EXPECT_EQ(event.m_chance, 2);
  EXPECT_EQ(event.m_lastbossid, 300);
  EXPECT_EQ(event.m_historyPts, 9100);
  EXPECT_EQ(event.m_currentPlayerCount, 55);
  EXPECT_EQ(event.m_currentWeekPlayerCount, 120);
  ExpectBoss(event.m_boss);
}

inline void ExpectMail(const CGMailData& mail) {
  EXPECT_EQ(mail.m_mailUID, 16);
  EXPECT_EQ(mail.m_type, 2);
  EXPECT_EQ(mail.m_title, "Hi");
  EXPECT_EQ(mail.m_string, "Gift");
  EXPECT_EQ(mail.m_sendTime.GetTime_Str(), kTimeText);
  EXPECT_EQ(mail.m_state, 1);
  ASSERT_EQ(mail.m_attach.RewardCount(), 1);
  EXPECT_EQ(mail.m_attach.GetReward(0).m_type, CGGeneralRewardInfo::E_GOLD);
  EXPECT_EQ(mail.m_attach.GetReward(0).m_value, 100);
  EXPECT_EQ(mail.m_attach.GetReward(0).m_value1, 200);
}

inline void ExpectMailInfo(const CGPlayerMailInfo& mail) {
  EXPECT_EQ(mail.m_mailUnreadCount, 1);
  ASSERT_EQ(mail.m_mails.size(), 1u);
  ExpectMail(mail.m_mails[0]);
}

inline void ExpectRewardProgress(const CGPlayerRewardProgress& progress) {
  ASSERT_EQ(progress.m_progress.size(), 1u);
  const CGPlayerRewardProgress::SRewardProgress& rule = progress.m_progress.at(3);
  EXPECT_EQ(rule.m_rewardId, 3);
  EXPECT_EQ(rule.m_step, 2);
  EXPECT_EQ(rule.m_time.GetTime_Str(), kTimeText);
}

inline void ExpectCompete(const CGPlayerCompeteInfo& compete) {
  ASSERT_EQ(compete.m_competeInfo.size(), 1u);
  ExpectDailyRank(compete.m_competeInfo.at(1));
}

}  // namespace testsupport::wiresample
