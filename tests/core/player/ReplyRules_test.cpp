/*
 * Applies hand-filled reply messages to a player record held in memory and checks what changes in
 * its fields, maps and counters. Each test builds its own CGPlayerInfo, passes it with a reply to
 * an ApplyReply overload and reads the record back. Several tests apply a second reply to the
 * state the first one left, so the order of their steps matters. The checks cover what must stay
 * as well as what must change: missing ids must not gain entries by accident, and fields a reply
 * does not carry keep their values.
 */
#include <gtest/gtest.h>

#include "core/player/AccountReplyRules.h"
#include "core/player/BattleReplyRules.h"
#include "core/player/CollectionReplyRules.h"
#include "core/player/EventReplyRules.h"
#include "core/player/MarketMailReplyRules.h"
#include "core/player/ShopReplyRules.h"
#include "core/record/CGPlayerInfo.h"

// What the replies change in the player record.
namespace {

// The instance id and the card id are separate: the first keys the player's card map, the second
// names the kind of card. Other fields keep the defaults of CardInfo, so a test sets just the ones
// it checks.
cardbattle::CardInfo card(long long uid, int cardId) {
  cardbattle::CardInfo c;
  c.m_CardUID = uid;
  c.m_CardID = cardId;
  return c;
}

// The state decides whether ApplyReply adds the card. In these tests state 1 joins the player's
// cards, while E_SOLD and state 4 do not.
cardbattle::CardInfoWithState rewardCard(long long uid, int cardId, int state) {
  cardbattle::CardInfoWithState c;
  c.m_CardUID = uid;
  c.m_CardID = cardId;
  c.m_state = state;
  return c;
}

cardbattle::StrategyInfo strategy(long long uid, int strategyId, int level = 1) {
  cardbattle::StrategyInfo s;
  s.m_StrategyUID = uid;
  s.m_StrategyID = strategyId;
  s.m_Level = level;
  return s;
}

// Each instance id doubles as the card id through a cast to int, so the ids passed here must fit
// an int. The map key and m_CardUID are set from the same value and therefore agree.
CGPlayerInfo playerWithCards(std::initializer_list<long long> uids) {
  CGPlayerInfo player;
  for (long long uid : uids) player.insert_card(uid, card(uid, static_cast<int>(uid)));
  return player;
}

TEST(ReplyApply, GrantedRewardsMergeIntoThePlayer) {
  CGPlayerInfo player = playerWithCards({1});
  player.insert_strategy(7, strategy(7, 3, 1));
  player.AddStrategyPieces(4, 2);
  player.AddInscriptions(9, 1);
  PackageMessageReturnBuyCard reply;
  reply.m_baseInfo.m_gold = 321;
  // Card 3 is marked sold, so it reaches neither the owned cards nor the card guide. The guide
  // records card ids, not instance ids, which is why it holds 20 and not 2.
  reply.m_rewards.m_cards = {rewardCard(2, 20, 1), rewardCard(3, 30, cardbattle::CardInfoWithState::E_SOLD)};
  // Strategy 7 is already owned at level 1. The record in the reply replaces it, giving level 4,
  // while strategy 8 is new and is inserted.
  reply.m_rewards.m_strategies = {strategy(7, 3, 4), strategy(8, 5)};
  // Piece and inscription counts are amounts to add, unlike the strategy records. Piece 4 goes
  // from 2 to 5 and inscription 9 from 1 to 3, while the missing ids 6 and 10 start from nothing
  // and end at 1.
  reply.m_rewards.m_strategypieces = {{4, 3}, {6, 1}};
  reply.m_rewards.m_inscriptions = {{9, 2}, {10, 1}};
  ApplyReply(reply, player);

  EXPECT_EQ(player.m_baseInfo.m_gold, 321);
  EXPECT_TRUE(player.find_card(2));
  EXPECT_FALSE(player.find_card(3)) << "a card shown only";
  EXPECT_EQ(player.m_cardGuide.m_cards, (std::set<int>{20}));
  EXPECT_EQ(player.getValue_strategy(7).m_Level, 4);
  EXPECT_TRUE(player.find_strategy(8));
  EXPECT_EQ(player.getValue_strategypiece(4).m_count, 5);
  EXPECT_EQ(player.getValue_strategypiece(6).m_count, 1);
  EXPECT_EQ(player.getValue_inscription(9).m_count, 3);
  EXPECT_EQ(player.getValue_inscription(10).m_count, 1);
}

TEST(ReplyApply, SellingRemovesOnlyOwnedCardsAndAlwaysSetsTheBalances) {
  CGPlayerInfo player = playerWithCards({1, 2});
  PackageMessageReturnCardSell sell;
  // Instance 99 is not owned. It must be passed over without stopping the removal of card 2 or the
  // writing of gold and token.
  sell.m_cardUIDs = {2, 99};
  sell.m_gold = 500;
  sell.m_token = 7;
  ApplyReply(sell, player);
  EXPECT_EQ(player.size_card(), 1);
  EXPECT_EQ(player.m_baseInfo.m_gold, 500);
  EXPECT_EQ(player.m_baseInfo.m_token, 7);

  // This reply sells the card left over from the first sale together with a strategy. Sizes cannot
  // be negative, so a sum of 0 means both maps are empty.
  PackageMessageReturnCardStrategySell both;
  player.insert_strategy(5, strategy(5, 1));
  both.m_cardUIDs = {1};
  both.m_strategyUIDs = {5};
  ApplyReply(both, player);
  EXPECT_EQ(player.size_card() + player.size_strategy(), 0);
}

TEST(ReplyApply, GrowthReplacesTheCardAndSpendsTheListedMaterials) {
  CGPlayerInfo player = playerWithCards({1, 2, 3, 4});
  PackageMessageReturnCardGrowup growup;
  growup.m_card = card(1, 1);
  growup.m_card.m_Level = 9;
  // Two material slots are filled and the others keep their defaults. Cards 2 and 3 are spent, so
  // of four cards the grown card 1 and the unlisted card 4 remain.
  growup.m_materialUIDs[0] = 2;
  growup.m_materialUIDs[1] = 3;
  growup.m_gold = 10;
  ApplyReply(growup, player);
  EXPECT_EQ(player.size_card(), 2);
  EXPECT_EQ(player.getValue_card(1).m_Level, 9);
  EXPECT_TRUE(player.find_card(4));

  // Composing uses card 4, which survived the growth above, so this block depends on that one
  // having run. The material disappears and the main card takes the record from the reply.
  PackageMessageReturnCardCompose compose;
  compose.m_mainCardUID = 1;
  compose.m_materialCardUID = 4;
  compose.m_card = card(1, 1);
  compose.m_card.m_Stars = 3;
  ApplyReply(compose, player);
  EXPECT_EQ(player.size_card(), 1);
  EXPECT_EQ(player.getValue_card(1).m_Stars, 3);
}

TEST(ReplyApply, ARecordOfACardNotOwnedChangesNothing) {
  CGPlayerInfo player = playerWithCards({1});
  PackageMessageReturnCardLock lock;
  // Card 2 is missing from the player, so its record must be dropped and not inserted. The same
  // message with the owned card 1 then does replace the stored record.
  lock.m_card = card(2, 2);
  lock.m_card.m_locked = 1;
  ApplyReply(lock, player);
  EXPECT_FALSE(player.find_card(2));
  lock.m_card = card(1, 1);
  lock.m_card.m_locked = 1;
  ApplyReply(lock, player);
  EXPECT_EQ(player.getValue_card(1).m_locked, 1);
}

TEST(ReplyApply, PendingBlessLeavesTheCardUntilItIsConfirmed) {
  CGPlayerInfo player = playerWithCards({1});
  player.AddInscriptions(6, 1);
  PackageMessageReturnCardBless bless;
  // While the choice is pending, the inscription is used up and the gold is set, but the new card
  // record is held back: the owned card still shows inscription 0.
  bless.m_choicePending = true;
  bless.m_card = card(1, 1);
  bless.m_card.m_inscriptionId = 6;
  bless.m_inscriptionId = 6;
  bless.m_gold = 42;
  ApplyReply(bless, player);
  EXPECT_EQ(player.getValue_card(1).m_inscriptionId, 0);
  EXPECT_EQ(player.getValue_inscription(6).m_count, 0);
  EXPECT_EQ(player.m_baseInfo.m_gold, 42);
  // The count is already 0 here, so applying the reply again must stop there and not go to -1.
  ApplyReply(bless, player);
  EXPECT_EQ(player.getValue_inscription(6).m_count, 0) << "never below empty";

  // The confirmation carries the card record again, and this is the step that puts inscription 6
  // on the owned card.
  PackageMessageReturnComfirmRandomBless confirm;
  confirm.m_card = bless.m_card;
  ApplyReply(confirm, player);
  EXPECT_EQ(player.getValue_card(1).m_inscriptionId, 6);
}

TEST(ReplyApply, RulesNeverCreateWhatThePlayerDoesNotOwn) {
  CGPlayerInfo player = playerWithCards({1});
  PackageMessageReturnCardBless bless;  // card 2 and inscription 6 are not owned
  bless.m_card = card(2, 1);
  bless.m_inscriptionId = 6;
  ApplyReply(bless, player);
  PackageMessageReturnCardLock lock;
  lock.m_card = card(3, 1);
  ApplyReply(lock, player);
  PackageMessageReturnStrategyExchange exchange;  // pieces of strategy 3 are not owned
  exchange.m_strategy = strategy(11, 3);
  ApplyReply(exchange, player);
  // Map sizes are compared because getValue_card and its siblings insert a default entry for a
  // missing id. A rule that used them without looking first would show up here as an extra entry.
  EXPECT_EQ(player.size_card(), 1);
  EXPECT_EQ(player.size_inscription(), 0);
  EXPECT_EQ(player.size_strategypiece(), 0);
  EXPECT_EQ(player.size_strategy(), 1) << "only the exchanged strategy itself";
}

TEST(ReplyApply, PiecesBoughtAddOneEach) {
  CGPlayerInfo player;
  player.AddStrategyPieces(3, 4);
  PackageMessageReturnBuyStrategyPiece buy;
  // Id 5 has no entry and is listed twice: the first occurrence creates it with its strategy id
  // and a count of 1, the second raises it to 2. Id 3 goes from 4 to 5.
  buy.m_strategyIds = {3, 5, 5};
  buy.m_gold = 1;
  ApplyReply(buy, player);
  EXPECT_EQ(player.getValue_strategypiece(3).m_count, 5);
  EXPECT_EQ(player.getValue_strategypiece(5).m_count, 2);
  EXPECT_EQ(player.getValue_strategypiece(5).m_StrategyID, 5);
}

TEST(ReplyApply, ExchangeWithoutADefinitionOnlyAddsTheStrategy) {
  CGPlayerInfo player;
  // The test loads no definition for strategy 3, so there is no known number of pieces to take.
  // All 40 must remain although the strategy is added.
  player.AddStrategyPieces(3, 40);
  PackageMessageReturnStrategyExchange exchange;
  exchange.m_strategy = strategy(11, 3);
  ApplyReply(exchange, player);
  EXPECT_TRUE(player.find_strategy(11));
  EXPECT_EQ(player.getValue_strategypiece(3).m_count, 40);
}

TEST(ReplyApply, CheckPayCreditsOnlyMoneyAboveThePlayers) {
  CGPlayerInfo player;
  player.m_baseInfo.m_money = 100;
  player.m_baseInfo.m_totalpay = 50;
  player.m_baseInfo.m_vip = 1;
  player.m_baseInfo.m_payedMoney = 60;
  PackageMessageReturnCheckPay check;
  // The reply holds the new total, not the amount paid. The result is the difference to the
  // player's money, here 100 - 100 = 0, so the payment fields stay while the VIP level is still
  // taken over.
  check.m_money = 100;
  check.m_vip = 2;
  EXPECT_EQ(ApplyReply(check, player), 0);
  EXPECT_EQ(player.m_baseInfo.m_totalpay, 50);
  EXPECT_EQ(player.m_baseInfo.m_vip, 2);
  EXPECT_EQ(player.m_baseInfo.m_payedMoney, 60) << "nothing arrived yet";
  // Now 160 - 100 = 60 has arrived: 60 is returned, the total paid rises from 50 to 110, and
  // m_payedMoney is reset to 0.
  check.m_money = 160;
  EXPECT_EQ(ApplyReply(check, player), 60);
  EXPECT_EQ(player.m_baseInfo.m_money, 160);
  EXPECT_EQ(player.m_baseInfo.m_totalpay, 110);
  EXPECT_EQ(player.m_baseInfo.m_payedMoney, 0);
}

TEST(ReplyApply, MailRepliesKeepTheUnreadCountTrue) {
  CGPlayerInfo player;
  CGMailData unread;
  unread.m_mailUID = 1;
  unread.m_state = CGMailData::ES_UNREAD;
  unread.m_attach.PushGold(5);
  CGMailData other = unread;
  other.m_mailUID = 2;
  PackageMessageReturnGetMail get;
  get.m_mailInfo.m_mails = {unread, other};
  ApplyReply(get, player);
  EXPECT_EQ(player.m_mailInfo.m_mailUnreadCount, 2);

  // Receiving the attachment empties it and moves mail 1 out of the unread state, so the unread
  // count drops from 2 to 1.
  PackageMessageReturnReceiveMail receive;
  receive.m_mailUID = 1;
  receive.m_state = CGMailData::ES_RECEIVED_ATTACHMENT;
  receive.m_baseInfo.m_gold = 5;
  ApplyReply(receive, player);
  EXPECT_FALSE(player.m_mailInfo.GetMailData(1)->HaveAttachment());
  EXPECT_EQ(player.m_baseInfo.m_gold, 5);
  EXPECT_EQ(player.m_mailInfo.m_mailUnreadCount, 1);

  // Mail 2 was still unread, so deleting it must lower the unread count too, from 1 to 0.
  PackageMessageReturnDeleteMail remove;
  remove.m_mailUID = 2;
  ApplyReply(remove, player);
  EXPECT_EQ(player.m_mailInfo.m_mails.size(), 1u);
  EXPECT_EQ(player.m_mailInfo.m_mailUnreadCount, 0);
}

TEST(ReplyApply, StarterCardsJoinAndTheLineupsAreReplacedEvenWithoutCards) {
  CGPlayerInfo player;
  // A current deck other than 0 makes the replacement visible: a reply without cards still
  // overwrites it with its own default lineup.
  player.m_PlayerDeckInfo.m_currentDeck = 3;
  PackageMessageReturnChooseStartCard start;
  ApplyReply(start, player);
  EXPECT_EQ(player.m_PlayerDeckInfo.m_currentDeck, 0);
  start.m_cards = {rewardCard(5, 50, 1), rewardCard(6, 60, 4)};
  start.m_deckInfo.m_deckCards[0] = {5};
  ApplyReply(start, player);
  EXPECT_TRUE(player.find_card(5));
  EXPECT_FALSE(player.find_card(6));
  EXPECT_EQ(player.m_cardGuide.m_cards, (std::set<int>{50}));
  EXPECT_EQ(player.m_PlayerDeckInfo.m_deckCards[0], (std::vector<long long>{5}));

  // A card the player already owns under that id is left as it is.
  player.m_vectorCardsInfo[5].m_Level = 7;
  start.m_cards = {rewardCard(5, 50, 1)};
  ApplyReply(start, player);
  EXPECT_EQ(player.m_vectorCardsInfo.at(5).m_Level, 7);
}

TEST(ReplyApply, ProgressRecordsAreStoredUnderTheirIds) {
  CGPlayerInfo player;
  PackageMessageReturnCampaignEnd end;
  end.m_campaignProcess.m_campaignId = 4;
  end.m_campaignProcess.m_currentFloor = 2;
  // The last argument tells whether the battle was won. With false nothing is stored; with true
  // the progress is filed under its own campaign id.
  ApplyReply(end, player, false);
  EXPECT_TRUE(player.m_levelProcess.m_campaigns.empty()) << "a lost campaign battle keeps the progress";
  ApplyReply(end, player, true);
  // Indexing the map would create a missing entry, so the proof that the record was stored is the
  // floor value 2, not the lookup itself.
  EXPECT_EQ(player.m_levelProcess.m_campaigns[4].m_currentFloor, 2);

  PackageMessageReturnBattleEnd battle;
  battle.m_levelProcess.m_levelId = 12;
  battle.m_levelProcess.m_difficultyClear[1] = 1;
  ApplyReply(battle, player);
  EXPECT_EQ(player.m_levelProcess.m_levels[12].m_difficultyClear[1], 1);

  PackageMessageReturnCompeteEnd compete;
  compete.m_competeType = 2;
  compete.m_dailyRankInfo.m_dailyRank = 9;
  ApplyReply(compete, player);
  ASSERT_NE(player.m_competeInfo.getCompeteInfo(2), nullptr);
  EXPECT_EQ(player.m_competeInfo.getCompeteInfo(2)->m_dailyRank, 9);

  PackageMessageReturnReceiveReward reward;
  reward.m_progress.m_rewardId = 65536;
  reward.m_progress.m_step = 3;
  ApplyReply(reward, player);
  CGPlayerRewardProgress::SRewardProgress progress;
  ASSERT_TRUE(player.m_rewardProgress.GetRewardProgress(65536, progress));
  EXPECT_EQ(progress.m_step, 3);
}

TEST(ReplyApply, RenameAndStartRepliesTouchOnlyTheirFields) {
  CGPlayerInfo player;
  // Gold is set beforehand as a witness: neither the rename nor the battle start may overwrite it,
  // as a reply with a whole base record would.
  player.m_baseInfo.m_gold = 9;
  PackageMessageReturnPlayerRename rename;
  rename.m_roleName = "Guan Yu";
  ApplyReply(rename, player);
  EXPECT_EQ(player.m_baseInfo.m_roleName, "Guan Yu");
  EXPECT_EQ(player.m_baseInfo.m_needRename, 0);
  EXPECT_EQ(player.m_baseInfo.m_gold, 9);

  PackageMessageReturnBattleStart start;
  start.m_AP = 17;
  start.m_APTime.SetTime_Str("2014-3-7-9-5-0");
  ApplyReply(start, player);
  EXPECT_EQ(player.m_baseInfo.m_AP, 17);
  EXPECT_EQ(player.m_baseInfo.m_APTime.m_hour, 9);
  EXPECT_EQ(player.m_baseInfo.m_gold, 9);
}

}  // namespace
