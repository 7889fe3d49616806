// Battle, rank and event messages read from payloads written out by hand: the header, then the body field by
// field in wire order.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/message/BattleMessages.h"
#include "core/message/EventMessages.h"
#include "core/message/FixedMessageBytes.h"
#include "support/WireSamples.h"

using testsupport::FixedMessage;
using testsupport::ReplyHex;
using testsupport::RequestHex;
using namespace testsupport::wiresample;

namespace {

// No strategy used: the single turn 99999.
const std::string kNoStrategyTurns = "0100 9f860100";
// One extra card (own side, card 3, level 4, 1 star), no condition, dialog 12.
const std::string kSpecialRules = "0100 01 03000000 04000000 01000000 | 0000 | 0c000000";
// Level 101 cleared on difficulty 0, counters 2 to 5.
const std::string kLevel = "65000000 0100 0000 0000 02000000 03000000 04000000 05000000";
// Campaign 7 at floor 3, reset once at kTime, 9.
const std::string kCampaign = "07000000 0300 0100 09000000 " + kTime;
// Ranks 2 to 10 win money 10; no points rewards.
const std::string kSpecialReward = "0100 02000000 0a000000 0100 01000000 0a000000 | 0000";
// The two sample sides worth 300 and 200 points.
const std::string kTopList = "0200 | " + kSide + " | " + kOtherSide + " | 2c010000 c8000000";

// Comparing whole vectors checks the length, the order and the values together. The table ends in
// 255, the largest value a byte holds. The parentheses around the braced vector are needed because
// the macro would otherwise split its arguments at the commas.
void ExpectTable(const cardbattle::CardBattleRandInfo& table) {
  EXPECT_EQ(table.m_values, (std::vector<unsigned char>{1, 50, 100, 255}));
}

// Checks the list that the weekend and boss top list replies share. In kTopList the points have no
// count of their own: the 0200 before the sides applies to both, so two sides are followed by
// exactly two ints, and the points at an index belong to the side at the same index.
void ExpectTopList(const CGTopList& top) {
  // Both sides are indexed below, so a wrong count must end this function first. The caller still
  // runs its remaining checks.
  ASSERT_EQ(top.m_players.size(), 2u);
  ExpectSide(top.m_players[0]);
  ExpectOtherSide(top.m_players[1]);
  // 2c010000 is 300 and c8000000 is 200. The different values make a reversed order fail.
  EXPECT_EQ(top.m_pts, (std::vector<int>{300, 200}));
}

// Checks the reward block that follows the has-reward flag in the weekend and boss event replies.
// A rank reward holds a reward list with its own count, so the block has counts on two levels,
// followed by the count of the points rewards.
void ExpectSpecialReward(const CGSpecialReward& reward) {
  ASSERT_EQ(reward.m_rankRewards.size(), 1u);
  EXPECT_EQ(reward.m_rankRewards[0].m_rankStart, 2);
  // 0a000000 is 10. The nested reward has the same amount of 10, so this line alone would not tell
  // the two apart; the start rank of 2 next to it does.
  EXPECT_EQ(reward.m_rankRewards[0].m_rankEnd, 10);
  // The 0000 read here comes after the nested list 0100 01000000 0a000000. If that list were not
  // consumed, its count of 1 would be taken for the points rewards and this check would fail.
  EXPECT_TRUE(reward.m_ptsRewards.empty());
}

// Pairs of start and end messages for story levels and campaigns, then exploration and replays.
// The samples are shared constants, so a change to one of them affects the cases in all three
// tests of this file that use it, along with the matching Expect function.
TEST(BattleMessagesFixedBytes, StoryLevelCampaignAndReplayMessages) {
  // The bars and spaces in the payloads mark off fields for the reader. They carry no length or
  // type, so the widths must be taken from the digits: 0200 is two bytes and 01000000 is four.
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageBattleStart>("story battle start",
                                              RequestHex("6400") + " | 0200 | 2d010000 | 01000000",
                                              [](const PackageMessageBattleStart& start) {
                                                // The deck index takes two bytes and the two ids
                                                // after it four. Read as an int, 0200 2d01 would
                                                // give 19726338 instead of 2.
                                                EXPECT_EQ(start.m_deckIndex, 2);
                                                // 2d010000 is 0x012d, so 301.
                                                EXPECT_EQ(start.m_battleInfoId, 301);
                                                EXPECT_EQ(start.m_difficulty, 1);
                                              }),
      FixedMessage<PackageMessageReturnBattleStart>(
          "story battle start reply",
          ReplyHex("6500") + " | 2100 | " + kTime + " | " + kOtherSide + " | " + kRandomTable + " | " +
              kSpecialRules,
          [](const PackageMessageReturnBattleStart& reply) {
            // 2100 is 0x21, so 33, in two bytes. The time follows without padding.
            EXPECT_EQ(reply.m_AP, 33);
            EXPECT_EQ(reply.m_APTime.GetTime_Str(), kTimeText);
            ExpectOtherSide(reply.m_opponent);
            ExpectTable(reply.m_randInfo);
            // Calling front() on an empty list is undefined behaviour, so the size has to be
            // asserted first.
            ASSERT_EQ(reply.m_specialInfo.m_extraCards.size(), 1u);
            // The entry starts with the one-byte side flag 01, then come card 3 and level 4 as
            // ints. If the flag were read as four bytes, the card and the level would both be
            // wrong.
            EXPECT_EQ(reply.m_specialInfo.m_extraCards.front().m_level, 4);
            // The 0000 before this int is the empty condition list. It must be read as a count of
            // zero, or the dialog number 0c000000 (12) would start two bytes early.
            EXPECT_EQ(reply.m_specialInfo.m_dialogId, 12);
          }),
      FixedMessage<PackageMessageBattleEnd>("story battle end won with a failed condition",
                                            RequestHex("6600") + " | 0200 | 2d010000 | 01000000 | 0200 | " +
                                                kRandomTable + " | " + kNoStrategyTurns,
                                            [](const PackageMessageBattleEnd& end) {
                                              EXPECT_EQ(end.m_deckIndex, 2);
                                              EXPECT_EQ(end.m_battleInfoId, 301);
                                              EXPECT_EQ(end.m_difficulty, 1);
                                              // The result is a two-byte number and not a flag:
                                              // this case sends 2, while the campaign end sends 1
                                              // and the boss end 0.
                                              EXPECT_EQ(end.m_result, 2);
                                              ExpectTable(end.m_randInfo);
                                              // 9f860100 is 0x0001869f, so 99999. A battle without
                                              // a strategy is therefore a list with one entry, not
                                              // an empty list, and code that reads the turns must
                                              // expect that number.
                                              EXPECT_EQ(end.m_strategyTurns, (std::list<int>{99999}));
                                            }),
      FixedMessage<PackageMessageReturnBattleEnd>(
          "story battle end reply",
          ReplyHex("6700") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kLevel,
          [](const PackageMessageReturnBattleEnd& reply) {
            // Rewards come first, then the player's base info, then the level progress. The last
            // two are found only if the rewards are read to their end.
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            EXPECT_EQ(reply.m_levelProcess.m_levelId, 101);
            // The three pairs 0100 0000 0000 are two-byte values, one for each difficulty, with
            // only index 0 set.
            EXPECT_EQ(reply.m_levelProcess.m_difficultyClear[0], 1);
            // The last of the four counters and the last int of the payload. The counters run 2,
            // 3, 4, 5, so an offset of one entry would show as a different number.
            EXPECT_EQ(reply.m_levelProcess.m_counters[3], 5);
          }),
      FixedMessage<PackageMessageCampaignStart>("campaign start", RequestHex("6800") + " | 0300 | 07000000",
                                                [](const PackageMessageCampaignStart& start) {
                                                  // As in the story start, the deck index is two bytes
                                                  // and the id after it is four, but no difficulty
                                                  // follows.
                                                  EXPECT_EQ(start.m_deckIndex, 3);
                                                  EXPECT_EQ(start.m_campaignId, 7);
                                                }),
      FixedMessage<PackageMessageReturnCampaignStart>(
          "campaign start reply",
          ReplyHex("6900") + " | 611e0000 | 2100 | " + kTime + " | " + kOtherSide + " | " + kRandomTable,
          [](const PackageMessageReturnCampaignStart& reply) {
            // 611e0000 is 0x1e61, so 7777. The key stands in front of the AP, a field that the
            // story reply does not have.
            EXPECT_EQ(reply.m_battleKey, 7777);
            EXPECT_EQ(reply.m_AP, 33);
            EXPECT_EQ(reply.m_APTime.GetTime_Str(), kTimeText);
            ExpectOtherSide(reply.m_opponent);
            // The table ends this reply. The special rules that follow it in the story reply are
            // absent here.
            ExpectTable(reply.m_randInfo);
          }),
      FixedMessage<PackageMessageCampaignEnd>("campaign end",
                                              RequestHex("6a00") + " | 0300 | 07000000 | 611e0000 | 0100 | " +
                                                  kRandomTable + " | 0200 03000000 09000000",
                                              [](const PackageMessageCampaignEnd& end) {
                                                EXPECT_EQ(end.m_deckIndex, 3);
                                                EXPECT_EQ(end.m_campaignId, 7);
                                                // The end request carries the same 7777 that the
                                                // start reply delivered, placed between the campaign
                                                // id and the result.
                                                EXPECT_EQ(end.m_battleKey, 7777);
                                                EXPECT_EQ(end.m_result, 1);
                                                ExpectTable(end.m_randInfo);
                                                // Two turns this time: the count 0200, then 3 and 9.
                                                // Comparing with a list also checks that their order
                                                // is kept.
                                                EXPECT_EQ(end.m_strategyTurns, (std::list<int>{3, 9}));
                                              }),
      FixedMessage<PackageMessageReturnCampaignEnd>(
          "campaign end reply",
          ReplyHex("6b00") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kCampaign,
          [](const PackageMessageReturnCampaignEnd& reply) {
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            EXPECT_EQ(reply.m_campaignProcess.m_campaignId, 7);
            // Floor and reset count are two bytes each, 0300 and 0100. Read together as one int
            // they would give 65539.
            EXPECT_EQ(reply.m_campaignProcess.m_currentFloor, 3);
            EXPECT_EQ(reply.m_campaignProcess.m_resetCount, 1);
            // The int 09000000 sits between the reset count and the reset time, so it must be read
            // even by code that needs only the time.
            EXPECT_EQ(reply.m_campaignProcess.m_value, 9);
          }),
      FixedMessage<PackageMessageCampaignReset>(
          "campaign reset", RequestHex("6c00") + " | 07000000",
          [](const PackageMessageCampaignReset& reset) { EXPECT_EQ(reset.m_campaignId, 7); }),
      FixedMessage<PackageMessageReturnCampaignReset>(
          "campaign reset reply", ReplyHex("6d00") + " | " + kCampaign,
          [](const PackageMessageReturnCampaignReset& reply) {
            EXPECT_EQ(reply.m_campaignProcess.m_currentFloor, 3);
            // The time closes the campaign block, so a correct text also shows that the fields
            // before it had the right widths.
            EXPECT_EQ(reply.m_campaignProcess.m_resetTime.GetTime_Str(), kTimeText);
          }),
      FixedMessage<PackageMessageBattleExplore>(
          "exploration", RequestHex("6e00") + " | 2d010000",
          [](const PackageMessageBattleExplore& explore) { EXPECT_EQ(explore.m_battleInfoId, 301); }),
      FixedMessage<PackageMessageReturnBattleExplore>(
          "exploration reply", ReplyHex("6f00") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kLevel,
          [](const PackageMessageReturnBattleExplore& reply) {
            // The body has the same layout as the story battle end reply: rewards, base info,
            // level progress. The request differs, as it sends the battle id alone.
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            EXPECT_EQ(reply.m_levelProcess.m_levelId, 101);
          }),
      FixedMessage<PackageMessageGetStoryBattleReplay>("story replays",
                                                       RequestHex("c201") + " | 2d010000 | 02000000",
                                                       [](const PackageMessageGetStoryBattleReplay& request) {
                                                         EXPECT_EQ(request.m_battleInfoId, 301);
                                                         // The difficulty is an int, as in the battle start,
                                                         // and is 2 here so that it differs from the 1 used
                                                         // there.
                                                         EXPECT_EQ(request.m_difficulty, 2);
                                                       }),
      FixedMessage<PackageMessageReturnGetStoryBattleReplay>(
          "story replays reply",
          ReplyHex("c301") + " | 0100 " + kSide + " | " + kOtherSide + " | " + kRandomTable + " | " +
              kSpecialRules + " | 0100 03000000 | " + kLaterTime,
          [](const PackageMessageReturnGetStoryBattleReplay& reply) {
            // Guards the indexing of element 0 in all the lines below.
            ASSERT_EQ(reply.m_replays.size(), 1u);
            // Both sides are stored in the replay, while the battle start reply sends just the
            // opponent. The two samples differ, so swapped sides are noticed.
            ExpectSide(reply.m_replays[0].m_player1);
            ExpectOtherSide(reply.m_replays[0].m_player2);
            ExpectTable(reply.m_replays[0].m_randInfo);
            EXPECT_EQ(reply.m_replays[0].m_specialInfo.m_dialogId, 12);
            // A strategy used in turn 3 gives the list 0100 03000000, with the same layout as the
            // turns sent at a battle's end.
            EXPECT_EQ(reply.m_replays[0].m_listTurnOfStrategyUsed, (std::list<int>{3}));
            // The battle time comes last, behind the special rules and the turn list, whose
            // lengths both vary.
            EXPECT_EQ(reply.m_replays[0].m_battleTime.GetTime_Str(), kLaterTimeText);
          }),
  });
}

// Weekend and boss events run in parallel: a state reply, a start, an end and top lists. The two
// sides of the test use different event samples but the same rewards, table and top list, so a
// change to a shared layout should fail in both halves.
TEST(BattleMessagesFixedBytes, WeekendAndBossEventMessages) {
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageReturnPVPTop10>(
          "weekend top list", ReplyHex("3100") + " | " + kTopList,
          [](const PackageMessageReturnPVPTop10& reply) { ExpectTopList(reply.m_top); }),
      FixedMessage<PackageMessageReturnGetPVPPlayers>(
          "weekend opponents", ReplyHex("eb03") + " | " + kPvpEvent + " | 01 | " + kSpecialReward,
          [](const PackageMessageReturnGetPVPPlayers& reply) {
            ExpectPvpEvent(reply.m_eventInfo);
            // The flag is 01 here and 00 in the boss event state, so the two cases together cover
            // both values.
            EXPECT_TRUE(reply.m_hasReward);
            ExpectSpecialReward(reply.m_specialReward);
          }),
      FixedMessage<PackageMessagePVPStart>(
          "weekend battle start", RequestHex("ec03") + " | 02000000",
          [](const PackageMessagePVPStart& start) { EXPECT_EQ(start.m_opponentIndex, 2); }),
      FixedMessage<PackageMessageReturnPVPStart>(
          "weekend battle start reply",
          ReplyHex("ed03") + " | " + kBaseInfo + " | " + kOtherSide + " | " + kRandomTable,
          [](const PackageMessageReturnPVPStart& reply) {
            // The whole base info opens this reply, where the story start reply sends only the AP
            // and its time.
            ExpectBaseInfo(reply.m_baseInfo);
            ExpectOtherSide(reply.m_opponent);
            ExpectTable(reply.m_randInfo);
          }),
      FixedMessage<PackageMessagePVPEnd>(
          "weekend battle end",
          RequestHex("ee03") + " | 02000000 | 0100 | " + kRandomTable + " | " + kNoStrategyTurns,
          [](const PackageMessagePVPEnd& end) {
            // The opponent is named by a four-byte index, and the two-byte result follows. There
            // is no deck index in front, unlike in the story and campaign ends.
            EXPECT_EQ(end.m_opponentIndex, 2);
            EXPECT_EQ(end.m_result, 1);
            ExpectTable(end.m_randInfo);
            EXPECT_EQ(end.m_strategyTurns, (std::list<int>{99999}));
          }),
      FixedMessage<PackageMessageReturnPVPEnd>(
          "weekend battle end reply",
          ReplyHex("ef03") + " | " + kPvpEvent + " | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnPVPEnd& reply) {
            // The event state comes before the rewards and the base info. In the story end reply
            // the progress block comes last instead, so the two orders must not be mixed up.
            ExpectPvpEvent(reply.m_eventInfo);
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageReturnPVPLastTop10>(
          "last weekend's top list: own rank and points after an empty list",
          ReplyHex("f103") + " | 0000 | 0c000000 | 59010000",
          [](const PackageMessageReturnPVPLastTop10& reply) {
            // With the count 0000 there are neither sides nor points, and the next bytes are
            // already the player's own rank. This is the empty case of the layout that
            // ExpectTopList checks with two sides.
            EXPECT_TRUE(reply.m_top.m_players.empty());
            EXPECT_EQ(reply.m_selfRank, 12);
            // 59010000 is 0x0159, so 345.
            EXPECT_EQ(reply.m_selfPts, 345);
          }),
      FixedMessage<PackageMessageReturnBossTop10>(
          "boss top list", ReplyHex("4d04") + " | " + kTopList,
          [](const PackageMessageReturnBossTop10& reply) { ExpectTopList(reply.m_top); }),
      FixedMessage<PackageMessageReturnBossGetPlayer>(
          "boss event state", ReplyHex("4f04") + " | " + kBossEvent + " | 00 | " + kSpecialReward,
          [](const PackageMessageReturnBossGetPlayer& reply) {
            ExpectBossEvent(reply.m_eventInfo);
            // The reward block follows even though the flag is 00, so it has to be read regardless
            // of the flag's value.
            EXPECT_FALSE(reply.m_hasReward);
            ExpectSpecialReward(reply.m_specialReward);
          }),
      FixedMessage<PackageMessageBossStart>(
          "boss battle start", RequestHex("5004") + " | 2c010000",
          [](const PackageMessageBossStart& start) { EXPECT_EQ(start.m_bossId, 300); }),
      FixedMessage<PackageMessageReturnBossStart>("boss battle start reply",
                                                  ReplyHex("5104") + " | " + kBaseInfo + " | " + kOtherSide +
                                                      " | " + kRandomTable + " | " + kBoss + " | 02000000",
                                                  [](const PackageMessageReturnBossStart& reply) {
                                                    ExpectBaseInfo(reply.m_baseInfo);
                                                    ExpectOtherSide(reply.m_boss);
                                                    ExpectTable(reply.m_randInfo);
                                                    ExpectBoss(reply.m_bossInfo);
                                                    // The index 2 is a separate int behind the boss
                                                    // block and ends the payload, so it is right only if
                                                    // the whole block was consumed.
                                                    EXPECT_EQ(reply.m_bossIndex, 2);
                                                  }),
      FixedMessage<PackageMessageBossEnd>(
          "boss battle end",
          RequestHex("5204") + " | 2c010000 | 0000 | " + kRandomTable + " | " + kNoStrategyTurns,
          [](const PackageMessageBossEnd& end) {
            // 2c010000 is 300, the same id as in the boss battle start.
            EXPECT_EQ(end.m_bossId, 300);
            // The result 0000 does not shorten the message: the table and the turns follow as they
            // do for other results.
            EXPECT_EQ(end.m_result, 0);
            ExpectTable(end.m_randInfo);
            EXPECT_EQ(end.m_strategyTurns, (std::list<int>{99999}));
          }),
      FixedMessage<PackageMessageReturnBossEnd>(
          "boss battle end reply",
          ReplyHex("5304") + " | " + kBossEvent + " | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnBossEnd& reply) {
            ExpectBossEvent(reply.m_eventInfo);
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageReturnBossLastTop10>(
          "last boss top list", ReplyHex("5504") + " | " + kTopList + " | 0c000000 | 59010000",
          [](const PackageMessageReturnBossLastTop10& reply) {
            // The same two trailing ints as in last weekend's list, this time behind two sides and
            // their points instead of an empty list.
            ExpectTopList(reply.m_top);
            EXPECT_EQ(reply.m_selfRank, 12);
            EXPECT_EQ(reply.m_selfPts, 345);
          }),
      FixedMessage<PackageMessageReturnBossWeekTop10>(
          "boss week top list", ReplyHex("5704") + " | " + kTopList,
          [](const PackageMessageReturnBossWeekTop10& reply) { ExpectTopList(reply.m_top); }),
      FixedMessage<PackageMessageReturnBossLastWeekTop10>(
          "last week's boss top list", ReplyHex("5904") + " | " + kTopList + " | 0c000000 | 59010000",
          [](const PackageMessageReturnBossLastWeekTop10& reply) {
            // The layout matches the last boss top list; only the code in the header differs.
            ExpectTopList(reply.m_top);
            EXPECT_EQ(reply.m_selfRank, 12);
            EXPECT_EQ(reply.m_selfPts, 345);
          }),
  });
}

// Daily rank and compete messages share the kDailyRank sample. The compete bodies start with the
// compete type as an int and otherwise follow the daily rank ones closely, so a layout change in
// one family is a reason to look at the other.
TEST(BattleMessagesFixedBytes, DailyRankAndCompeteMessages) {
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageReturnGetDailyRankPlayers>(
          "daily rank opponents", ReplyHex("f701") + " | " + kDailyRank,
          [](const PackageMessageReturnGetDailyRankPlayers& reply) {
            ExpectDailyRank(reply.m_dailyRankInfo);
          }),
      FixedMessage<PackageMessageDailyRankStart>(
          "daily rank battle start", RequestHex("f801") + " | 06000000",
          [](const PackageMessageDailyRankStart& start) { EXPECT_EQ(start.m_value, 6); }),
      FixedMessage<PackageMessageReturnDailyRankStart>(
          "daily rank battle start reply",
          ReplyHex("f901") + " | " + kBaseInfo + " | " + kOtherSide + " | " + kRandomTable,
          [](const PackageMessageReturnDailyRankStart& reply) {
            // Base info, opponent and table come in the same order as in the weekend start reply.
            ExpectBaseInfo(reply.m_baseInfo);
            ExpectOtherSide(reply.m_opponent);
            ExpectTable(reply.m_randInfo);
          }),
      FixedMessage<PackageMessageDailyRankEnd>(
          "daily rank battle end",
          RequestHex("fa01") + " | 06000000 | 0100 | " + kRandomTable + " | " + kNoStrategyTurns,
          [](const PackageMessageDailyRankEnd& end) {
            // The int 6 matches the one sent in the daily rank start, and the two-byte result
            // follows it.
            EXPECT_EQ(end.m_value, 6);
            EXPECT_EQ(end.m_result, 1);
            ExpectTable(end.m_randInfo);
            EXPECT_EQ(end.m_strategyTurns, (std::list<int>{99999}));
          }),
      FixedMessage<PackageMessageReturnDailyRankEnd>(
          "daily rank battle end reply",
          ReplyHex("fb01") + " | " + kDailyRank + " | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnDailyRankEnd& reply) {
            // The rank block comes first, then rewards and base info, the order that the weekend
            // and boss end replies also use.
            ExpectDailyRank(reply.m_dailyRankInfo);
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageReturnDailyRankTop10>(
          "daily rank top list",
          ReplyHex("fd01") + " | 0100 " + kSide + " | 0100 " + kOtherSide + " | 0200 0c000000 0d000000",
          [](const PackageMessageReturnDailyRankTop10& reply) {
            // Unlike kTopList, this reply sends three separate lists, each with its own count, so
            // each one is asserted before it is indexed.
            ASSERT_EQ(reply.m_top10.size(), 1u);
            ExpectSide(reply.m_top10[0]);
            ASSERT_EQ(reply.m_aroundMe.size(), 1u);
            ExpectOtherSide(reply.m_aroundMe[0]);
            // The ranks have the count 0200 although there is one side around the player. The
            // reader must use this list's own count and not the size of m_aroundMe, or the rank 13
            // would be left unread.
            EXPECT_EQ(reply.m_aroundMeRanks, (std::vector<int>{12, 13}));
          }),
      FixedMessage<PackageMessageGetCompetePlayers>(
          "compete opponents", RequestHex("0802") + " | 01000000",
          [](const PackageMessageGetCompetePlayers& request) { EXPECT_EQ(request.m_competeType, 1); }),
      FixedMessage<PackageMessageReturnGetCompetePlayers>(
          "compete opponents reply", ReplyHex("0902") + " | 01000000 | " + kDailyRank,
          [](const PackageMessageReturnGetCompetePlayers& reply) {
            // The type is sent back in front of the rank block, so a reader that starts with the
            // block would be four bytes off.
            EXPECT_EQ(reply.m_competeType, 1);
            ExpectDailyRank(reply.m_dailyRankInfo);
          }),
      FixedMessage<PackageMessageJoinCompete>(
          "joining the compete", RequestHex("0a02") + " | 01000000",
          [](const PackageMessageJoinCompete& request) { EXPECT_EQ(request.m_competeType, 1); }),
      FixedMessage<PackageMessageReturnJoinCompete>("joining the compete reply",
                                                    ReplyHex("0b02") + " | 01000000 | " + kDailyRank,
                                                    [](const PackageMessageReturnJoinCompete& reply) {
                                                      // The body is the same as in the compete opponents
                                                      // reply, here under the code 0b02.
                                                      EXPECT_EQ(reply.m_competeType, 1);
                                                      ExpectDailyRank(reply.m_dailyRankInfo);
                                                    }),
      FixedMessage<PackageMessageCompeteStart>("compete battle start",
                                               RequestHex("0c02") + " | 01000000 | 02000000",
                                               [](const PackageMessageCompeteStart& start) {
                                                 EXPECT_EQ(start.m_competeType, 1);
                                                 // Type and opponent index are neighbouring ints.
                                                 // They are 1 and 2, so swapping them fails both
                                                 // checks.
                                                 EXPECT_EQ(start.m_opponentIndex, 2);
                                               }),
      FixedMessage<PackageMessageReturnCompeteStart>(
          "compete battle start reply",
          ReplyHex("0d02") + " | 01000000 | " + kBaseInfo + " | " + kOtherSide + " | " + kRandomTable,
          [](const PackageMessageReturnCompeteStart& reply) {
            // Behind the type the body is laid out like the daily rank start reply.
            EXPECT_EQ(reply.m_competeType, 1);
            ExpectBaseInfo(reply.m_baseInfo);
            ExpectOtherSide(reply.m_opponent);
            ExpectTable(reply.m_randInfo);
          }),
      FixedMessage<PackageMessageCompeteEnd>(
          "compete battle end",
          RequestHex("0e02") + " | 01000000 | 02000000 | 0100 | " + kRandomTable + " | " + kNoStrategyTurns,
          [](const PackageMessageCompeteEnd& end) {
            EXPECT_EQ(end.m_competeType, 1);
            EXPECT_EQ(end.m_opponentIndex, 2);
            // Two ints come before this two-byte result, where the daily rank end has one. Since 1
            // is also the type's value, the opponent index 2 between them is what exposes a shift.
            EXPECT_EQ(end.m_result, 1);
            ExpectTable(end.m_randInfo);
            EXPECT_EQ(end.m_strategyTurns, (std::list<int>{99999}));
          }),
      FixedMessage<PackageMessageReturnCompeteEnd>(
          "compete battle end reply",
          ReplyHex("0f02") + " | 01000000 | " + kDailyRank + " | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnCompeteEnd& reply) {
            // The type, then the same three blocks as in the daily rank end reply.
            EXPECT_EQ(reply.m_competeType, 1);
            ExpectDailyRank(reply.m_dailyRankInfo);
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageCompeteTop10>(
          "compete top list", RequestHex("1002") + " | 01000000",
          [](const PackageMessageCompeteTop10& request) { EXPECT_EQ(request.m_competeType, 1); }),
      FixedMessage<PackageMessageReturnCompeteTop10>(
          "compete top list reply",
          ReplyHex("1102") + " | 01000000 | 0100 " + kSide + " | 0100 " + kOtherSide + " | 0100 0c000000",
          [](const PackageMessageReturnCompeteTop10& reply) {
            EXPECT_EQ(reply.m_competeType, 1);
            // The top list and the neighbours each have a count of 1 but hold different sides, so
            // exchanging the two lists is detected.
            ASSERT_EQ(reply.m_top10.size(), 1u);
            ExpectSide(reply.m_top10[0]);
            ASSERT_EQ(reply.m_aroundMe.size(), 1u);
            ExpectOtherSide(reply.m_aroundMe[0]);
            // One rank, 0c000000 (12), with its own count 0100. The daily rank case covers the
            // list with two.
            EXPECT_EQ(reply.m_aroundMeRanks, (std::vector<int>{12}));
          }),
  });
}

}  // namespace
