// Shop, payment, reward and activity messages read from payloads written out by hand: the header, then the
// body field by field in wire order.

#include <gtest/gtest.h>

#include <string>

#include "core/message/FixedMessageBytes.h"
#include "core/message/ShopMessages.h"
#include "support/WireSamples.h"

using testsupport::FixedMessage;
using testsupport::ReplyHex;
using testsupport::RequestHex;
using namespace testsupport::wiresample;

namespace {

// Item 3 for 300 tickets, hot 2, not limited; 80 percent on gold from kTime to kLaterTime.
const std::string kShop = "0100 03000000 0000 0000 0000 01000000 2c010000 02000000 00 " + kTime + " " +
                          kLaterTime + " | 0100 " + kTime + " " + kLaterTime + " 00000000 50000000";
// One offer: the gold reward at 4, 5, 6.
const std::string kGoods = "0100 0100 " + kGoldItem + " 04000000 05000000 06000000";
// One gift: 1, 2, 3, 4, the number 10 (u32 count), 5, "a", "b", "c", money 10; then 6.
const std::string kGiftShop =
    "0100 01000000 02000000 03000000 04000000 01000000 0a000000 05000000 0100 61 0100 62 0100 63 "
    "0100 01000000 0a000000 06000000";
// Event 101 at 2 and 3 since kLaterTime.
const std::string kEventProgress = "01000000 | 65000000 02000000 03000000 " + kLaterTime;

// Expects the single offer of kGoods. Its two leading counts are separate: the first counts
// offers, the second the rewards inside the offer. The 200 comes from kGoldItem, while 4 and 6 are
// the outer numbers of the offer.
void ExpectGoods(const std::vector<CGGoodsInfo>& goods) {
  // A failed assertion leaves only this helper, before goods[0] is touched; the calling check goes
  // on with its next line.
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_EQ(goods[0].m_goods.GetReward(0).m_value1, 200);
  EXPECT_EQ(goods[0].m_value1, 4);
  EXPECT_EQ(goods[0].m_value3, 6);
}

// Expects the single gift of kGiftShop. The number list in its middle has a 4-byte count, unlike
// the 2-byte counts around it, so reading it with the wrong width would shift the fields behind
// it. The last text and the final 6 reveal such a shift.
void ExpectGiftShop(const CGPlayerGiftShopInfo& shop) {
  ASSERT_EQ(shop.m_gifts.size(), 1u);
  EXPECT_EQ(shop.m_gifts[0].m_values, (std::vector<int>{10}));
  EXPECT_EQ(shop.m_gifts[0].m_text3, "c");
  EXPECT_EQ(shop.m_gifts[0].m_value6, 6);
}

// Expects the single entry of kEventProgress, where the count takes 4 bytes. The bytes 65 00 00 00
// are 0x65 = 101, the event id.
void ExpectEventProgress(const CGPlayerEventRewardProgress& progress) {
  ASSERT_EQ(progress.m_progress.size(), 1u);
  EXPECT_EQ(progress.m_progress[0].m_eventId, 101);
  EXPECT_EQ(progress.m_progress[0].m_value2, 3);
}

// Each case gives a label, the payload as hex text and a check on the parsed message. Requests and
// replies differ in their header helper, and the helper's argument is the code with its low byte
// first: c800 is 0x00c8 = 200, and its reply c900 is 201. The bars only mark field groups. The
// replies 353 and 355 are ones the client factory does not build, so their layouts are tested here
// on the classes directly.
TEST(ShopMessagesFixedBytes, ShopRewardAndActivityMessages) {
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageBuyCard>(
          "card purchase", RequestHex("c800") + " | 03000000",
          [](const PackageMessageBuyCard& buy) { EXPECT_EQ(buy.m_shopItemId, 3); }),
      FixedMessage<PackageMessageReturnBuyCard>("card purchase reply",
                                                ReplyHex("c900") + " | " + kRewardsReturn + " | " + kBaseInfo,
                                                [](const PackageMessageReturnBuyCard& reply) {
                                                  // The rewards come before the base info on the wire,
                                                  // and most replies with both blocks in this test
                                                  // begin their body this way.
                                                  ExpectRewardsReturn(reply.m_rewards);
                                                  ExpectBaseInfo(reply.m_baseInfo);
                                                }),
      FixedMessage<PackageMessageReturnGetShopList>(
          "shop list reply", ReplyHex("cd00") + " | " + kShop,
          [](const PackageMessageReturnGetShopList& reply) {
            ASSERT_EQ(reply.m_shopStruct.m_shopItems.size(), 1u);
            // The item's last number before its flag byte. Between the id 3 and this value stand 6
            // zero bytes, the number 1 and the price 2c 01 00 00, which is 0x12c = 300.
            EXPECT_EQ(reply.m_shopStruct.m_shopItems[0].m_hot, 2);
            ASSERT_EQ(reply.m_shopStruct.m_shopDiscounts.size(), 1u);
            // The last 4 bytes of the payload, 50 00 00 00, are 0x50 = 80. Both lists have a
            // 2-byte count of their own, so a wrong item length would already spoil the discount
            // count.
            EXPECT_EQ(reply.m_shopStruct.m_shopDiscounts[0].m_discount, 80);
          }),
      FixedMessage<PackageMessageReceiveReward>(
          "reward", RequestHex("4001") + " | 03000000",
          [](const PackageMessageReceiveReward& receive) { EXPECT_EQ(receive.m_ruleId, 3); }),
      FixedMessage<PackageMessageReturnReceiveReward>(
          "reward reply",
          ReplyHex("4101") + " | " + kRewardsReturn + " | " + kBaseInfo + " | 03000000 02000000 " + kTime,
          [](const PackageMessageReturnReceiveReward& reply) {
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            // The progress record follows the two shared blocks: 3, then 2, then kTime. Reading it
            // correctly also shows that both blocks ended at the right byte.
            EXPECT_EQ(reply.m_progress.m_rewardId, 3);
            EXPECT_EQ(reply.m_progress.m_step, 2);
            // Compared as text, which covers the date and time parts in one check.
            EXPECT_EQ(reply.m_progress.m_time.GetTime_Str(), kTimeText);
          }),
      FixedMessage<PackageMessageActivityGet>(
          "activity reward", RequestHex("5401") + " | 1f000000",
          [](const PackageMessageActivityGet& get) { EXPECT_EQ(get.m_activityId, 31); }),
      FixedMessage<PackageMessageReturnActivityGet>(
          "activity reward reply",
          ReplyHex("5501") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kActivityTaken,
          [](const PackageMessageReturnActivityGet& reply) {
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            // kActivityTaken supplies one entry with the same id 31 that the request above sends
            // as 1f 00 00 00.
            ASSERT_EQ(reply.m_activityInfo.m_taken.size(), 1u);
            EXPECT_EQ(reply.m_activityInfo.m_taken[0].m_id, 31);
          }),
      FixedMessage<PackageMessageSmeltingExchange>(
          "token exchange", RequestHex("5c01") + " | 0c000000",
          [](const PackageMessageSmeltingExchange& exchange) { EXPECT_EQ(exchange.m_cardId, 12); }),
      FixedMessage<PackageMessageReturnSmeltingExchange>(
          "token exchange reply", ReplyHex("5d01") + " | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnSmeltingExchange& reply) {
            // This body ends with the two shared blocks and has no progress or activity part
            // behind them.
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      // Event reward 101 "Ev" with no steps, behind an int count.
      FixedMessage<PackageMessageReturnGetEventRewardInfo>(
          "event rewards reply",
          ReplyHex("6101") + " | 01000000 65000000 0200 4576 " + kTime + " " + kLaterTime + " 00000000 | " +
              kEventProgress,
          [](const PackageMessageReturnGetEventRewardInfo& reply) {
            // The size check comes first because at(101) throws when the key is missing.
            ASSERT_EQ(reply.m_eventRewards.size(), 1u);
            // The map is keyed by the event id read from the record, 0x65 = 101. The title is 2
            // length bytes and then 45 76, the letters "Ev".
            EXPECT_EQ(reply.m_eventRewards.at(101).m_title, "Ev");
            // The progress block starts right after the 4 zero bytes that give the event no steps,
            // so a misread step count would break this check.
            ExpectEventProgress(reply.m_progress);
          }),
      FixedMessage<PackageMessageReceiveEventReward>(
          "event reward", RequestHex("6201") + " | 65000000",
          [](const PackageMessageReceiveEventReward& receive) { EXPECT_EQ(receive.m_value, 101); }),
      FixedMessage<PackageMessageReturnReceiveEventReward>(
          "event reward reply",
          ReplyHex("6301") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kEventProgress,
          [](const PackageMessageReturnReceiveEventReward& reply) {
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            // The same progress block as in the list reply, here placed after rewards and base
            // info.
            ExpectEventProgress(reply.m_progress);
          }),
  });
}

// Covers the payment codes 400 to 405 and shop codes from 541 to 553. The payment order reply and
// the payment check request consist of a header alone, so their checks have no body field to look
// at. The shop replies 541, 543, 545, 551 and 553 have no class in the client factory, which makes
// this direct parsing the place where their byte layout is fixed.
TEST(ShopMessagesFixedBytes, PaymentMysteryShopAndGiftShopMessages) {
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessagePay>(
          "payment order",
          RequestHex("9001") + " | 0f000000 | 0200 4131 | 0000c040 | 03000000 | 0000 | 0000 | 01000000",
          [](const PackageMessagePay& pay) {
            EXPECT_EQ(pay.m_orderInfo.m_loginType, 15);
            EXPECT_EQ(pay.m_orderInfo.m_orderId, "A1");
            // The bytes 00 00 c0 40 are the float 0x40c00000, exactly 6.0, so an exact comparison
            // works.
            EXPECT_EQ(pay.m_orderInfo.m_price, 6.0f);
            EXPECT_EQ(pay.m_orderInfo.m_payType, 3);
            // Four zero bytes separate the pay type from this last number; skipping or doubling a
            // part of them would change the 1.
            EXPECT_EQ(pay.m_orderInfo.m_value, 1);
          }),
      FixedMessage<PackageMessageReturnPay>("payment order reply", ReplyHex("9101"),
                                            [](const PackageMessageReturnPay&) {}),
      FixedMessage<PackageMessageCheckPay>("payment check", RequestHex("9201"),
                                           [](const PackageMessageCheckPay&) {}),
      FixedMessage<PackageMessageReturnCheckPay>("payment check reply",
                                                 ReplyHex("9301") + " | fa000000 | 02000000",
                                                 [](const PackageMessageReturnCheckPay& reply) {
                                                   // The bytes fa 00 00 00 are 0xfa = 250.
                                                   EXPECT_EQ(reply.m_money, 250);
                                                   EXPECT_EQ(reply.m_vip, 2);
                                                 }),
      FixedMessage<PackageMessageReceiptIap>("store receipt",
                                             RequestHex("9401") + " | 0100 61 | 0100 62 | 0100 63 | 0100 64",
                                             [](const PackageMessageReceiptIap& receipt) {
                                               // Four texts in a row, each with a 2-byte length of
                                               // 1 and one letter. Different letters make swapped
                                               // fields visible.
                                               EXPECT_EQ(receipt.m_text1, "a");
                                               EXPECT_EQ(receipt.m_text2, "b");
                                               EXPECT_EQ(receipt.m_text3, "c");
                                               EXPECT_EQ(receipt.m_text4, "d");
                                             }),
      FixedMessage<PackageMessageReturnReceiptIap>(
          "store receipt reply", ReplyHex("9501") + " | 01000000 | fa000000 | 02000000 | 0200 6f6b",
          [](const PackageMessageReturnReceiptIap& reply) {
            EXPECT_EQ(reply.m_status, 1);
            EXPECT_EQ(reply.m_money, 250);
            EXPECT_EQ(reply.m_vip, 2);
            // The text comes last, behind three numbers: length 2, then 6f 6b for "ok".
            EXPECT_EQ(reply.m_text, "ok");
          }),
      FixedMessage<PackageMessageReturnMesteryShopGet>(
          "mystery shop reply", ReplyHex("1d02") + " | 07000000 | 08000000 | " + kGoods,
          [](const PackageMessageReturnMesteryShopGet& reply) {
            // The two leading numbers differ, so exchanging them would fail the test.
            EXPECT_EQ(reply.m_value1, 7);
            EXPECT_EQ(reply.m_value2, 8);
            ExpectGoods(reply.m_goods);
          }),
      FixedMessage<PackageMessageMesteryShopBuy>(
          "mystery shop purchase", RequestHex("1e02") + " | 02000000",
          [](const PackageMessageMesteryShopBuy& buy) { EXPECT_EQ(buy.m_value, 2); }),
      FixedMessage<PackageMessageReturnMesteryShopBuy>("mystery shop purchase reply",
                                                       ReplyHex("1f02") + " | 07000000 | 08000000 | " +
                                                           kGoods + " | " + kRewardsReturn + " | " +
                                                           kBaseInfo,
                                                       [](const PackageMessageReturnMesteryShopBuy& reply) {
                                                         EXPECT_EQ(reply.m_value1, 7);
                                                         EXPECT_EQ(reply.m_value2, 8);
                                                         // In this reply the offers precede the rewards and
                                                         // the base info, whereas the gift purchase reply
                                                         // puts its shop block last.
                                                         ExpectGoods(reply.m_goods);
                                                         ExpectRewardsReturn(reply.m_rewards);
                                                         ExpectBaseInfo(reply.m_baseInfo);
                                                       }),
      FixedMessage<PackageMessageReturnMesteryShopRefresh>(
          "mystery shop refresh reply",
          ReplyHex("2102") + " | 07000000 | 08000000 | " + kGoods + " | " + kBaseInfo,
          [](const PackageMessageReturnMesteryShopRefresh& reply) {
            EXPECT_EQ(reply.m_value1, 7);
            EXPECT_EQ(reply.m_value2, 8);
            ExpectGoods(reply.m_goods);
            // A refresh returns no rewards: the base info follows the offers directly.
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageReturnGiftShopGet>(
          "gift shop reply", ReplyHex("2702") + " | " + kGiftShop,
          [](const PackageMessageReturnGiftShopGet& reply) { ExpectGiftShop(reply.m_giftShop); }),
      FixedMessage<PackageMessageGiftShopBuy>(
          "gift purchase", RequestHex("2802") + " | 04000000",
          [](const PackageMessageGiftShopBuy& buy) { EXPECT_EQ(buy.m_value, 4); }),
      FixedMessage<PackageMessageReturnGiftShopBuy>(
          "gift purchase reply",
          ReplyHex("2902") + " | " + kRewardsReturn + " | " + kBaseInfo + " | " + kGiftShop,
          [](const PackageMessageReturnGiftShopBuy& reply) {
            // The gift shop comes after both shared blocks, so its checks depend on reading those
            // blocks to their exact end.
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
            ExpectGiftShop(reply.m_giftShop);
          }),
  });
}

}  // namespace
