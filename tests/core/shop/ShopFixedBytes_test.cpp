// The shop, payment and gift records read from bytes written out by hand, field by field in wire order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shop/CGGiftInfo.h"
#include "core/shop/CGGiftServerInfo.h"
#include "core/shop/CGGoodsInfo.h"
#include "core/shop/CGPayOrderInfo.h"
#include "core/shop/CGPlayerGiftShopInfo.h"
#include "core/shop/CGShopDiscount.h"
#include "core/shop/CGShopInfo.h"
#include "core/shop/CGShopStruct.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using testsupport::FixedBytes;
using namespace testsupport::wiresample;

namespace {

// Item 3 "Pack" ("d", "i.png") for 300 tickets, hot 2, limited from kTime to kLaterTime.
const std::string kShopItem =
    "03000000 | 0400 5061636b | 0100 64 | 0500 692e706e67 | 01000000 | 2c010000 | "
    "02000000 | 01 | " +
    kTime + " | " + kLaterTime;
// 80 percent on gold from kTime to kLaterTime.
const std::string kDiscount = kTime + " | " + kLaterTime + " | 00000000 | 50000000";
// Gift 1, 2, 3, 4, numbers 10 and 11 (u32 count), 5, "a", "b", "c", money 10.
const std::string kGift =
    "01000000 | 02000000 | 03000000 | 04000000 | 02000000 0a000000 0b000000 | 05000000 | "
    "0100 61 | 0100 62 | 0100 63 | 0100 01000000 0a000000";

// Expected values of kShopItem. Integers are little-endian, so 2c010000 is 0x12c, or 300. Each
// string is a two-byte length followed by its bytes, so 0400 5061636b is "Pack".
void ExpectShopItem(const CGShopInfo& item) {
  EXPECT_EQ(item.m_id, 3);
  EXPECT_EQ(item.m_name, "Pack");
  EXPECT_EQ(item.m_desc, "d");
  EXPECT_EQ(item.m_icon, "i.png");
  EXPECT_EQ(item.m_priceType, CGShopInfo::E_PRICE_TICKET);
  EXPECT_EQ(item.m_price, 300);
  EXPECT_EQ(item.m_hot, 2);
  // The flag takes a single byte on the wire, unlike the four-byte ints before it, so the start
  // time follows directly after 01.
  EXPECT_TRUE(item.m_limited);
  EXPECT_EQ(item.m_startTime.GetTime_Str(), kTimeText);
  EXPECT_EQ(item.m_endTime.GetTime_Str(), kLaterTimeText);
}

// Expected values of kDiscount. Both times come first, then the type and the percentage; 50000000
// is 0x50, or 80.
void ExpectDiscount(const CGShopDiscount& discount) {
  EXPECT_EQ(discount.m_startTime.GetTime_Str(), kTimeText);
  EXPECT_EQ(discount.m_endTime.GetTime_Str(), kLaterTimeText);
  EXPECT_EQ(discount.m_type, CGShopInfo::E_PRICE_GOLD);
  EXPECT_EQ(discount.m_discount, 80);
}

// Expected values of kGift. It also takes the records that extend a gift, so the plain gift, the
// numbered gift and the gift shop share one set of checks.
void ExpectGift(const CGGiftServerInfo& gift) {
  EXPECT_EQ(gift.m_value1, 1);
  EXPECT_EQ(gift.m_value2, 2);
  EXPECT_EQ(gift.m_value3, 3);
  EXPECT_EQ(gift.m_value4, 4);
  // The number list has a four-byte count, 02000000, whereas the reward bundle and the item,
  // discount and gift lists here use two bytes. Reading two bytes would shift every field after
  // it.
  EXPECT_EQ(gift.m_values, (std::vector<int>{10, 11}));
  EXPECT_EQ(gift.m_value5, 5);
  EXPECT_EQ(gift.m_text1, "a");
  EXPECT_EQ(gift.m_text2, "b");
  EXPECT_EQ(gift.m_text3, "c");
  // GetReward(0) needs an entry, so a wrong count leaves this function first. ASSERT returns only
  // from here, and the caller's later checks still run.
  ASSERT_EQ(gift.m_content.RewardCount(), 1);
  EXPECT_EQ(gift.m_content.GetReward(0).m_type, CGGeneralRewardInfo::E_MONEY);
  EXPECT_EQ(gift.m_content.GetReward(0).m_value, 10);
}

// Each case pairs a record type with a label, its bytes as hex text and a function that checks the
// decoded record. Adding, removing or reordering a field in a record's wire format means changing
// the hex text here as well, because the bytes are not produced by the code under test.
TEST(ShopFixedBytes, ShopPaymentAndGiftRecords) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CGShopInfo>("shop item", kShopItem, ExpectShopItem),
      FixedBytes<CGShopDiscount>("discount", kDiscount, ExpectDiscount),
      FixedBytes<CGShopStruct>("shop", "0100 " + kShopItem + " | 0100 " + kDiscount,
                               [](const CGShopStruct& shop) {
                                 // The shop is two lists, items and then discounts, each with its
                                 // own two-byte count. The size is asserted before the first
                                 // element is read.
                                 ASSERT_EQ(shop.m_shopItems.size(), 1u);
                                 ExpectShopItem(shop.m_shopItems[0]);
                                 ASSERT_EQ(shop.m_shopDiscounts.size(), 1u);
                                 ExpectDiscount(shop.m_shopDiscounts[0]);
                               }),
      // Login type 15, order "A1", price 6.0, pay type 3, "", "z", 1.
      FixedBytes<CGPayOrderInfo>("payment order",
                                 "0f000000 | 0200 4131 | 0000c040 | 03000000 | 0000 | 0100 7a | 01000000",
                                 [](const CGPayOrderInfo& order) {
                                   EXPECT_EQ(order.m_loginType, 15);
                                   EXPECT_EQ(order.m_orderId, "A1");
                                   // 0000c040 is the little-endian float 0x40c00000, exactly 6.0,
                                   // so plain equality is enough.
                                   EXPECT_EQ(order.m_price, 6.0f);
                                   EXPECT_EQ(order.m_payType, 3);
                                   // An empty string still takes its two length bytes, 0000, and
                                   // the "z" after it shows that nothing was skipped.
                                   EXPECT_EQ(order.m_text1, "");
                                   EXPECT_EQ(order.m_text2, "z");
                                   EXPECT_EQ(order.m_value, 1);
                                 }),
      FixedBytes<CGGoodsInfo>("mystery shop offer", "0100 " + kGoldItem + " | 04000000 | 05000000 | 06000000",
                              [](const CGGoodsInfo& goods) {
                                // The reward bundle comes first with its own count, and the three
                                // ints follow it.
                                ASSERT_EQ(goods.m_goods.RewardCount(), 1);
                                EXPECT_EQ(goods.m_goods.GetReward(0).m_value1, 200);
                                EXPECT_EQ(goods.m_value1, 4);
                                EXPECT_EQ(goods.m_value2, 5);
                                EXPECT_EQ(goods.m_value3, 6);
                              }),
      FixedBytes<CGGiftServerInfo>("gift", kGift, ExpectGift),
      FixedBytes<CGGiftServerInfo>(
          "gift without numbers",
          "00000000 00000000 00000000 00000000 | 00000000 | 00000000 | 0000 0000 0000 | 0000",
          [](const CGGiftServerInfo& gift) { EXPECT_TRUE(gift.m_values.empty()); }),
      FixedBytes<CGGiftInfo>("gift with its own number", kGift + " | 06000000",
                             [](const CGGiftInfo& gift) {
                               // A CGGiftInfo is read as a whole gift with one more int at the
                               // end, so the shared checks cover everything except m_value6.
                               ExpectGift(gift);
                               EXPECT_EQ(gift.m_value6, 6);
                             }),
      FixedBytes<CGPlayerGiftShopInfo>("gift shop", "0100 " + kGift + " | 06000000",
                                       [](const CGPlayerGiftShopInfo& shop) {
                                         // The gift shop is a two-byte count followed by numbered
                                         // gifts, so the trailing 6 belongs to the gift and not to
                                         // the shop.
                                         ASSERT_EQ(shop.m_gifts.size(), 1u);
                                         ExpectGift(shop.m_gifts[0]);
                                         EXPECT_EQ(shop.m_gifts[0].m_value6, 6);
                                       }),
  });
}

}  // namespace
