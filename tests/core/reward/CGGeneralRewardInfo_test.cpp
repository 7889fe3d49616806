/*
 * Follows reward items through their forms: loaded from XML elements, written to and read from a
 * packet, turned into a type and value pair for mail, and flattened to seven numbers and back. An
 * item's type decides which of its fields count, so the tests go through the types one by one and
 * also try numbers that have no type. The last test covers the record of granted rewards, where
 * amounts and lists count as a reward but multipliers do not.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/reward/CGGeneralRewards.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "support/LogCapture.h"
#include "support/XmlRecord.h"

namespace {

// Wraps the items in a root element, since the bundle reads its items from the children of the
// element it is given.
CGGeneralRewards loadRewards(const std::string& children) {
  return testsupport::LoadFromXml<CGGeneralRewards>("<Reward>" + children + "</Reward>");
}

TEST(CGGeneralRewards, LoadsItemsByElementNameWithTheirDefaults) {
  CGGeneralRewards rewards = loadRewards(
      "<gold value='50' value1='10'/><Gold/><Card id='3'/><Card/><Pool cardpooltype='2'/><Unknown value='1'/>"
      "<EXP value='7'/><Inscription id='9'/><StrategyPiece id='4' count='3'/><Strategy id='2' count='2'/>");
  // Ten elements give eight items: the Card without an id and the Unknown element are dropped, and
  // the later items move up to fill the gaps.
  ASSERT_EQ(rewards.RewardCount(), 8);
  const CGGeneralRewardInfo& range = rewards.GetReward(0);
  EXPECT_EQ(range.m_type, CGGeneralRewardInfo::E_GOLD);
  // The XML has 50 before 10; loading puts the smaller bound first.
  EXPECT_EQ(range.m_value, 10);
  EXPECT_EQ(range.m_value1, 50);
  // Without attributes the amount is 1, and the second bound equals the first, so it is a fixed
  // amount.
  EXPECT_EQ(rewards.GetReward(1).m_value, 1);
  EXPECT_EQ(rewards.GetReward(1).m_value1, 1);
  const CGGeneralRewardInfo& card = rewards.GetReward(2);
  EXPECT_EQ(card.m_type, CGGeneralRewardInfo::E_CARD);
  EXPECT_EQ(card.m_value, 1);
  EXPECT_EQ(card.m_card.m_id, 3);
  EXPECT_EQ(card.m_card.m_level, 1);
  EXPECT_EQ(card.m_card.m_star, 1);
  EXPECT_FALSE(card.m_card.m_tradeable);
  const CGGeneralRewardInfo& pool = rewards.GetReward(3);
  EXPECT_EQ(pool.m_type, CGGeneralRewardInfo::E_POOL);
  EXPECT_EQ(pool.m_poolreward.m_count, 1);
  EXPECT_EQ(pool.m_poolreward.m_cardPoolType, 2);
  EXPECT_TRUE(pool.m_poolreward.m_tradeable);
  EXPECT_EQ(rewards.GetReward(4).m_type, CGGeneralRewardInfo::E_EXP);
  EXPECT_EQ(rewards.GetReward(5).m_inscription.m_inscriptionId, 9);
  EXPECT_EQ(rewards.GetReward(5).m_inscription.m_count, 1);
  EXPECT_EQ(rewards.GetReward(6).m_strategypiece.m_count, 3);
  EXPECT_EQ(rewards.GetReward(7).m_value, 2);
  EXPECT_EQ(rewards.GetReward(8).m_type, 0) << "outside the list: a default item";
  EXPECT_EQ(rewards.GetReward(-1).m_type, 0);
}

TEST(CGGeneralRewards, UnknownTypeOnTheWireIsTheTypeAloneAndTheNextItemFollows) {
  CGGeneralRewards written;
  written.PushValue(20, 99);
  written.PushToken(5);
  SocketPackage out;
  written.create(&out);
  // Two bytes of item count, four for type 20, then four for the token's type and four for its
  // amount: 14 bytes.
  EXPECT_EQ(out.getLength(), 2 + 4 + 4 + 4);
  // The length is passed explicitly because the packet holds zero bytes, which would end a plain C
  // string.
  std::string bytes(out.getBuffer(), out.getLength());
  testsupport::LogCapture quiet;
  SocketPackageIn in(bytes.data(), bytes.size(), 0);
  CGGeneralRewards copy;
  ASSERT_EQ(copy.parse(&in), 1);
  ASSERT_EQ(copy.RewardCount(), 2);
  EXPECT_EQ(copy.GetReward(0).m_type, 20);
  // The 99 was never written, so the copy keeps the default. Had it been written, the reader would
  // have taken it for the next item's type.
  EXPECT_EQ(copy.GetReward(0).m_value, 0);
  EXPECT_EQ(copy.GetReward(1).m_value, 5);
}

TEST(CGGeneralRewardInfo, MailDataOfEachKind) {
  CGGeneralRewardInfo item;
  int type = 0;
  long long value = 0;

  item.m_type = CGGeneralRewardInfo::E_GOLD;
  item.m_value = item.m_value1 = 10;
  srand48(1);
  long draw = lrand48();
  // Seeding again restarts the sequence. If the call below drew a number, the next lrand48 would
  // no longer equal the first draw.
  srand48(1);
  ASSERT_TRUE(item.GetMailDBData(type, value));
  EXPECT_EQ(value, 10);
  EXPECT_EQ(lrand48(), draw) << "a fixed amount draws no random number";

  // A second bound of 0 does not open a range from 0 to 10; the amount stays 10.
  item.m_value1 = 0;
  ASSERT_TRUE(item.GetMailDBData(type, value));
  EXPECT_EQ(value, 10);

  item.m_type = CGGeneralRewardInfo::kInscriptionType;
  item.m_inscription.m_inscriptionId = 7;
  item.m_inscription.m_count = 2;
  ASSERT_TRUE(item.GetMailDBData(type, value));
  EXPECT_EQ(type, 15);
  // The id fills the high 32 bits and the count the low ones: 7 x 4294967296 + 2 = 30064771074.
  EXPECT_EQ(value, 7LL * (1LL << 32) + 2);
  item.m_inscription.m_count = -1;
  ASSERT_TRUE(item.GetMailDBData(type, value));
  EXPECT_EQ(value, -1) << "the count's sign extension covers the id";

  item.m_type = CGGeneralRewardInfo::E_STRATEGY_INSTANCE;
  // A uid wider than 32 bits, 5 in the high half and 3 in the low, shows that it passes through
  // uncut.
  item.m_strategyInstance.m_StrategyUID = 0x500000003LL;
  ASSERT_TRUE(item.GetMailDBData(type, value));
  EXPECT_EQ(value, 0x500000003LL);

  for (int kind :
       std::initializer_list<int>{CGGeneralRewardInfo::E_CARD, CGGeneralRewardInfo::E_STRATEGY,
                                  CGGeneralRewardInfo::E_POOL, CGGeneralRewardInfo::E_STRATEGY_PIECE, 16}) {
    item.m_type = kind;
    // These kinds have no mail form. The outputs still hold the previous results, so the -1 values
    // prove that a refusal overwrites both.
    EXPECT_FALSE(item.GetMailDBData(type, value)) << kind;
    EXPECT_EQ(type, -1);
    EXPECT_EQ(value, -1);
  }
}

TEST(CGGeneralRewardInfo, RandomAmountStaysInsideItsRangeWhateverItsOrder) {
  struct Case {
    int value, value1;
    long long low, high;
  };
  // The third case spans the whole int range, whose width does not fit in an int, so the draw must
  // be computed in a wider type.
  const Case cases[] = {
      {10, 20, 10, 20}, {20, 10, 10, 20}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {-5, -1, -5, -1}};
  for (const Case& c : cases) {
    CGGeneralRewardInfo item;
    item.m_type = CGGeneralRewardInfo::E_EXP;
    item.m_value = c.value;
    item.m_value1 = c.value1;
    // The amount is random, so one draw proves little; fifty make a wrong bound likely to show.
    for (int i = 0; i < 50; ++i) {
      int type = 0;
      long long value = 0;
      ASSERT_TRUE(item.GetMailDBData(type, value));
      EXPECT_GE(value, c.low);
      EXPECT_LE(value, c.high);
    }
  }
}

TEST(CGGeneralRewardInfo, FlatViewGoesBothWays) {
  struct Case {
    int type;
    int value, value1, a, b, c, d;
    bool getResult, setResult;
  };
  const Case cases[] = {
      {CGGeneralRewardInfo::E_GOLD, 5, 9, 0, 0, 0, 0, true, true},
      {CGGeneralRewardInfo::E_TOKEN, 4, 4, 0, 0, 0, 0, true, true},
      {CGGeneralRewardInfo::E_CARD, 2, 2, 30, 5, 3, 1, true, true},
      {CGGeneralRewardInfo::E_STRATEGY, 1, 1, 6, 2, 0, 0, true, true},
      {CGGeneralRewardInfo::E_STRATEGY_PIECE, 0, 0, 6, 10, 0, 0, true, true},
      {CGGeneralRewardInfo::E_POOL, 0, 0, 3, 1, 1, 0, true, true},
      {CGGeneralRewardInfo::kInscriptionType, 0, 0, 7, 2, 0, 0, true, true},
      {CGGeneralRewardInfo::E_STRATEGY_INSTANCE, 0, 0, 3, 5, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    CGGeneralRewardInfo item;
    ASSERT_EQ(item.SetData(c.type, c.value, c.value1, c.a, c.b, c.c, c.d), c.setResult) << c.type;
    int out[7] = {};
    // GetData fills the outputs even when it returns false: the strategy instance is refused here,
    // yet its 3 and 5 are still compared below.
    EXPECT_EQ(item.GetData(out[0], out[1], out[2], out[3], out[4], out[5], out[6]), c.getResult) << c.type;
    EXPECT_EQ(out[0], c.type);
    EXPECT_EQ(out[1], c.value) << c.type;
    EXPECT_EQ(out[2], c.value1) << c.type;
    EXPECT_EQ(out[3], c.a) << c.type;
    EXPECT_EQ(out[4], c.b) << c.type;
    EXPECT_EQ(out[5], c.c) << c.type;
    EXPECT_EQ(out[6], c.d) << c.type;
  }
  CGGeneralRewardInfo item;
  EXPECT_FALSE(item.SetData(CGGeneralRewardInfo::E_CARD_INSTANCE, 0, 0, 1, 2, 0, 0));
  EXPECT_FALSE(item.SetData(16, 0, 0, 0, 0, 0, 0));
  // Both refused calls left the type at its default, so a failed SetData does not half-change the
  // item.
  EXPECT_EQ(item.m_type, 0);
}

TEST(CGGeneralRewardsReturn, MultipliersAloneAreNoReward) {
  CGGeneralRewardsReturn rewards;
  rewards.m_goldparam = 1.5f;
  EXPECT_FALSE(rewards.HaveReward());
  // One default entry is enough: a list counts by not being empty, whatever its entries hold.
  rewards.m_inscriptions.emplace_back();
  EXPECT_TRUE(rewards.HaveReward());
  rewards.m_gold = 3;
  rewards.Init();
  EXPECT_EQ(rewards.m_gold, 0);
  EXPECT_FLOAT_EQ(rewards.m_goldparam, 1.0f);
  EXPECT_EQ(rewards.m_inscriptions.size(), 1u) << "Init leaves the lists";
}

}  // namespace
