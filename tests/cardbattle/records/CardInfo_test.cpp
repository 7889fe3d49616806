/*
 * Covers the values a card derives from its tables, its conversion into a market ware, and its
 * sort order. MakeInfo computes attack and HP from a card definition and a level, while GetCost
 * adds an inscription's share through a hook that the test installs. The fixture reloads the
 * tables before each test and removes the hook afterwards, because the hook outlives the card
 * objects.
 */
#include "cardbattle/records/CardInfo.h"

#include <gtest/gtest.h>

#include "cardbattle/CardBattleServices.h"
#include "cardbattle/records/CardWareInfo.h"
#include "support/BattleTables.h"

using namespace cardbattle;

namespace {

class CardInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::LoadBattleTables(); }
  void TearDown() override { CardBattleServices::SetInscriptionCostAdd(nullptr); }
};

TEST_F(CardInfoTest, MakeInfoGrowsInSinglePrecision) {
  CardInfo card;
  card.m_CardUID = 42;
  ASSERT_TRUE(card.MakeInfo(2, 1, 1));
  EXPECT_EQ(card.m_Attack, 120.9f) << "level 1 is the definition's value exactly";
  EXPECT_EQ(card.m_HP, 300.5f);
  ASSERT_TRUE(card.MakeInfo(2, 10, 3));
  // Growth counts from level 1, so level 10 adds nine steps: 120.9 + 9 * 5.7 is about 172.2. The
  // comparison is exact, so the expected value has to be computed in float as well.
  EXPECT_EQ(card.m_Attack, 120.9f + 9.0f * 5.7f);
  EXPECT_EQ(card.m_HP, 300.5f + 9.0f * 10.2f);
  EXPECT_EQ(card.m_Level, 10);
  EXPECT_EQ(card.m_Stars, 3);
  EXPECT_EQ(card.m_CardUID, 42) << "other fields stay";

  CardInfo untouched = card;
  // Card 300 has no definition, and a failed call must not leave a half-changed card.
  EXPECT_FALSE(card.MakeInfo(300, 5, 5));
  EXPECT_EQ(card.m_CardID, untouched.m_CardID);
  EXPECT_EQ(card.m_Level, untouched.m_Level);
}

TEST_F(CardInfoTest, CostAddsTheInscriptionGrade) {
  CardBattleServices::SetInscriptionCostAdd([](int rare) { return rare * 10; });
  CardInfo card;
  card.m_CardID = 3;
  // With no inscription set, the cost is the card's own 10; rare 2 later adds 2 * 10 to give 30.
  EXPECT_EQ(card.GetCost(), 10);
  card.m_inscriptionId = 21;  // rare 2
  EXPECT_EQ(card.GetCost(), 30);
  card.m_inscriptionId = 99;  // no definition
  EXPECT_EQ(card.GetCost(), 10);
  card.m_CardID = 300;
  card.m_inscriptionId = 31;  // rare 5
  EXPECT_EQ(card.GetCost(), 50) << "no card definition: 0 plus the inscription";
  CardBattleServices::SetInscriptionCostAdd(nullptr);
  EXPECT_EQ(card.GetCost(), 0);
}

TEST_F(CardInfoTest, WareCopiesTheCardAndClearsTheOffer) {
  CardWareInfo ware;
  ware.m_WareUID = 5;
  ware.m_price = 900;
  ware.m_state = CardWareInfo::E_WARE_TRADED;
  ware.m_selltime.SetTime_Str("2014-3-7-9-5-0");
  CardInfo card;
  card.m_CardUID = 77;
  card.m_CardID = 3;
  card.m_inscriptionId = 21;
  // Assigning a plain card resets UID, price and state of the offer, whereas assigning another
  // ware, as done further down, carries them over.
  ware = card;
  EXPECT_EQ(ware.m_CardUID, 77);
  EXPECT_EQ(ware.m_inscriptionId, 21);
  EXPECT_EQ(ware.m_WareUID, 0);
  EXPECT_EQ(ware.m_price, 0);
  EXPECT_EQ(ware.m_state, 0);
  EXPECT_EQ(ware.m_selltime.GetTime_Str(), "2014-03-07-09-05-00") << "the sell time stays";

  CardWareInfo offer;
  offer.m_WareUID = 8;
  offer.m_price = 10;
  CardWareInfo copy(card);
  EXPECT_EQ(copy.m_WareUID, 0);
  copy = offer;
  EXPECT_EQ(copy.m_WareUID, 8);
  EXPECT_EQ(copy.m_price, 10);
}

TEST_F(CardInfoTest, SortPutsTheStrongerCardFirst) {
  CardInfo weak;
  weak.m_CardID = 1;
  weak.m_HP = 300;
  CardInfo strong;
  strong.m_CardID = 3;
  strong.m_HP = 800;
  EXPECT_TRUE(CardSort(strong, weak));
  EXPECT_FALSE(CardSort(weak, strong));
  // A card must not sort before itself, since std::sort requires a strict ordering.
  EXPECT_FALSE(CardSort(weak, weak));
}

}  // namespace
