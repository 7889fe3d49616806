// Reward items, bundles and granted rewards read from bytes written out by hand, field by field in wire
// order.

#include <gtest/gtest.h>

#include <string>

#include "core/reward/CGCardPoolRewardInfo.h"
#include "core/reward/CGCardRewardInfo.h"
#include "core/reward/CGGeneralRewardInfo.h"
#include "core/reward/CGGeneralRewards.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "core/reward/CGStrategyPieceRewardInfo.h"
#include "core/reward/CGStrategyRewardInfo.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using testsupport::FixedBytes;
using namespace testsupport::wiresample;

namespace {

// An item of one of the types that carry only amounts.
testsupport::FixedBytesCase Amounts(const char* name, const std::string& hex, int type, int value,
                                    int value1) {
  // The lambda runs after this function has returned, when the cases are run, so it captures the
  // three numbers by value; references would dangle by then.
  return FixedBytes<CGGeneralRewardInfo>(name, hex, [type, value, value1](const CGGeneralRewardInfo& item) {
    EXPECT_EQ(item.m_type, type);
    EXPECT_EQ(item.m_value, value);
    EXPECT_EQ(item.m_value1, value1);
  });
}

// Numbers are four bytes with the lowest byte first, so 0a000000 is 10. The leading type decides
// what follows: gold and exp carry two amounts, the other plain types one, and their second amount
// must stay at 0. Type 20 has no payload, so both of its amounts are 0.
TEST(RewardFixedBytes, EveryItemTypeReadsItsPayload) {
  testsupport::RunFixedBytesCases({
      Amounts("gold range", kGoldItem, CGGeneralRewardInfo::E_GOLD, 100, 200),
      Amounts("money", "01000000 | 0a000000", CGGeneralRewardInfo::E_MONEY, 10, 0),
      Amounts("ticket", "02000000 | 0b000000", CGGeneralRewardInfo::E_TICKET, 11, 0),
      Amounts("ginseng", "03000000 | 0c000000", CGGeneralRewardInfo::E_GINSENG, 12, 0),
      Amounts("exp range", "04000000 | 0d000000 | 0e000000", CGGeneralRewardInfo::E_EXP, 13, 14),
      Amounts("points", "05000000 | 0f000000", CGGeneralRewardInfo::E_PTS, 15, 0),
      Amounts("AP", "0c000000 | 1e000000", CGGeneralRewardInfo::E_AP, 30, 0),
      Amounts("ganoderma", "0d000000 | 1f000000", CGGeneralRewardInfo::E_GANODERMA, 31, 0),
      Amounts("token", "0e000000 | 20000000", CGGeneralRewardInfo::E_TOKEN, 32, 0),
      Amounts("a type outside the table is the type alone", "14000000", 20, 0, 0),
      // Two cards of id 21, level 3, 2 stars, not tradeable.
      FixedBytes<CGGeneralRewardInfo>("cards to make", "06000000 | 02000000 | 15000000 03000000 02000000 00",
                                      [](const CGGeneralRewardInfo& item) {
                                        // The type 6 is followed by the number of cards, then id,
                                        // level and stars, and last a single byte for the trade
                                        // flag.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_CARD);
                                        // The number of cards is stored in the item's amount, not
                                        // in the card part. 15000000 after it is hex 15, which is
                                        // 21.
                                        EXPECT_EQ(item.m_value, 2);
                                        EXPECT_EQ(item.m_card.m_id, 21);
                                        EXPECT_EQ(item.m_card.m_level, 3);
                                        EXPECT_EQ(item.m_card.m_star, 2);
                                        EXPECT_FALSE(item.m_card.m_tradeable);
                                      }),
      // One strategy of id 4, level 5.
      FixedBytes<CGGeneralRewardInfo>("strategy to make", "07000000 | 01000000 | 04000000 05000000",
                                      [](const CGGeneralRewardInfo& item) {
                                        // Laid out like the cards: the number of strategies comes
                                        // first and goes into the item's amount, then id and
                                        // level. There is no trade flag, so the payload ends after
                                        // the level.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_STRATEGY);
                                        EXPECT_EQ(item.m_value, 1);
                                        EXPECT_EQ(item.m_strategy.m_id, 4);
                                        EXPECT_EQ(item.m_strategy.m_level, 5);
                                      }),
      // Six pieces of strategy 4.
      FixedBytes<CGGeneralRewardInfo>("strategy pieces", "08000000 | 04000000 06000000",
                                      [](const CGGeneralRewardInfo& item) {
                                        // No separate amount here: the id follows the type
                                        // directly and the count comes last, both stored in the
                                        // piece part. Reading an amount first would take the id 4
                                        // for it.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_STRATEGY_PIECE);
                                        EXPECT_EQ(item.m_strategypiece.m_id, 4);
                                        EXPECT_EQ(item.m_strategypiece.m_count, 6);
                                      }),
      FixedBytes<CGGeneralRewardInfo>("an existing card", "09000000 | " + kCard,
                                      [](const CGGeneralRewardInfo& item) {
                                        // The type is followed by a complete card record, not by
                                        // an id to build one from. The shared sample and its check
                                        // are used together, so a change to the card layout has to
                                        // be made in both.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_CARD_INSTANCE);
                                        ExpectCard(item.m_cardInstance);
                                      }),
      FixedBytes<CGGeneralRewardInfo>("an existing strategy", "0a000000 | " + kStrategy,
                                      [](const CGGeneralRewardInfo& item) {
                                        // As with the existing card, a whole strategy record
                                        // follows the type, and the sample's own check compares
                                        // it.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_STRATEGY_INSTANCE);
                                        ExpectStrategy(item.m_strategyInstance);
                                      }),
      // Ten draws from pool 2, tradeable.
      FixedBytes<CGGeneralRewardInfo>("card pool draws", "0b000000 | 0a000000 02000000 01",
                                      [](const CGGeneralRewardInfo& item) {
                                        // The number of draws comes before the pool, the reverse
                                        // of the strategy pieces, where the id is first. Swapping
                                        // them would read 2 draws from pool 10.
                                        EXPECT_EQ(item.m_type, CGGeneralRewardInfo::E_POOL);
                                        EXPECT_EQ(item.m_poolreward.m_count, 10);
                                        EXPECT_EQ(item.m_poolreward.m_cardPoolType, 2);
                                        // The flag is the single byte 01 at the end; the card case
                                        // above has 00, so both values are read somewhere in this
                                        // table.
                                        EXPECT_TRUE(item.m_poolreward.m_tradeable);
                                      }),
      // Two inscriptions 2030.
      FixedBytes<CGGeneralRewardInfo>("inscriptions", "0f000000 | ee070000 02000000",
                                      [](const CGGeneralRewardInfo& item) {
                                        // Compared with the plain number 15, which is the 0f at
                                        // the start of the bytes.
                                        EXPECT_EQ(item.m_type, 15);
                                        // ee070000 is hex 7ee: 7 x 256 + 238 = 2030. An id above
                                        // 255 also shows that the bytes are put together in the
                                        // right order.
                                        EXPECT_EQ(item.m_inscription.m_inscriptionId, 2030);
                                        EXPECT_EQ(item.m_inscription.m_count, 2);
                                      }),
  });
}

// The parts that an item embeds are also read alone here. Their bytes are the same as inside an
// item, without the type and, for cards and strategies, without the number in front of them.
TEST(RewardFixedBytes, BundlesAndGrantedRewards) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CGGeneralRewards>("bundle", "0300 | " + kGoldItem + " | 14000000 | 0e000000 20000000",
                                   [](const CGGeneralRewards& bundle) {
                                     // The count takes two bytes, 0300 for 3, and the items follow
                                     // with no length of their own. A wrong size for one item
                                     // would therefore shift the ones after it. ASSERT stops here
                                     // on a wrong count, since the checks below index the items.
                                     ASSERT_EQ(bundle.RewardCount(), 3);
                                     // The second bound is the last field of the gold item, so 200
                                     // shows that it was read to its end.
                                     EXPECT_EQ(bundle.GetReward(0).m_value1, 200);
                                     // The unknown type takes up just its four bytes; the token
                                     // right behind it proves that nothing more was consumed.
                                     EXPECT_EQ(bundle.GetReward(1).m_type, 20);
                                     EXPECT_EQ(bundle.GetReward(2).m_type, CGGeneralRewardInfo::E_TOKEN);
                                     EXPECT_EQ(bundle.GetReward(2).m_value, 32);
                                   }),
      FixedBytes<CGGeneralRewardsReturn>("granted rewards", kRewardsReturn, ExpectRewardsReturn),
      FixedBytes<CGCardRewardInfo>("card to make alone", "15000000 | 03000000 | 02000000 | 01",
                                   [](const CGCardRewardInfo& card) {
                                     // Hex 15 is 21, the same card as in the item table, but with
                                     // the trade flag set this time.
                                     EXPECT_EQ(card.m_id, 21);
                                     EXPECT_EQ(card.m_level, 3);
                                     EXPECT_EQ(card.m_star, 2);
                                     EXPECT_TRUE(card.m_tradeable);
                                   }),
      FixedBytes<CGStrategyRewardInfo>("strategy to make alone", "04000000 | 05000000",
                                       [](const CGStrategyRewardInfo& strategy) {
                                         // Two numbers and nothing else: how many strategies to
                                         // make belongs to the item around it, not to this record.
                                         EXPECT_EQ(strategy.m_id, 4);
                                         EXPECT_EQ(strategy.m_level, 5);
                                       }),
      FixedBytes<CGStrategyPieceRewardInfo>("pieces alone", "04000000 | 06000000",
                                            [](const CGStrategyPieceRewardInfo& pieces) {
                                              // Here the count is part of the record itself, so
                                              // these eight bytes equal the whole payload of the
                                              // item case.
                                              EXPECT_EQ(pieces.m_id, 4);
                                              EXPECT_EQ(pieces.m_count, 6);
                                            }),
      FixedBytes<CGCardPoolRewardInfo>("pool draws alone", "0a000000 | 02000000 | 00",
                                       [](const CGCardPoolRewardInfo& pool) {
                                         // The draws come first and the pool second, as inside an
                                         // item, and the flag byte 00 must read as not tradeable.
                                         EXPECT_EQ(pool.m_count, 10);
                                         EXPECT_EQ(pool.m_cardPoolType, 2);
                                         EXPECT_FALSE(pool.m_tradeable);
                                       }),
  });
}

}  // namespace
