/*
 * Checks rules of the record classes whose results depend on the card tables: display order,
 * opponent points, growth gold, notice cloning and smelting value. The fixture loads the tables
 * once for the whole suite, and the tests build their cards through one helper that fills them in
 * from those tables. Expected values therefore hold only together with the sample files.
 */
#include <gtest/gtest.h>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardExp.h"
#include "core/activity/CGSmeltingInfo.h"
#include "core/data/CGCommonConfig.h"
#include "core/data/CGNoticeData.h"
#include "core/record/CGPlayerInfo.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

// The records' rules that read the card tables, over the sample tables of resources/.
namespace {

class WithCardTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(cardbattle::CardBaseInfo::LoadXml(testsupport::resourcePath("CardBaseInfo.xml")), 1);
    // Create comes first, because Load is called through the instance pointer it sets up.
    cardbattle::CardExp::Create();
    ASSERT_EQ(cardbattle::CardExp::s_instance->Load(testsupport::resourcePath("CardExpConfig.xml")), 1);
  }
  static void TearDownTestSuite() { cardbattle::CardBaseInfo::Release(); }

  static cardbattle::CardInfo made(long long uid, int cardId, int level, int stars) {
    cardbattle::CardInfo card;
    card.m_CardUID = uid;
    // EXPECT is used here because ASSERT needs a function that returns void.
    EXPECT_TRUE(card.MakeInfo(cardId, level, stars));
    return card;
  }
};

TEST_F(WithCardTables, DisplayListPutsTheStrongerCardFirst) {
  CGPlayerInfo player;
  player.insert_card(1, made(1, 1, 1, 1));
  player.insert_card(2, made(2, 2, 10, 3));
  player.insert_card(3, made(3, 41, 1, 1));  // a gold card has no power
  player.calcShowCardVectorInfo();
  ASSERT_EQ(player.size_showCardVector(), 3);
  // Uid 2 was inserted second and still comes first, so neither insertion order nor uid decides.
  EXPECT_EQ(player.getValue_showcard(0).m_CardUID, 2);
  EXPECT_EQ(player.getValue_showcard(1).m_CardUID, 1);
  EXPECT_EQ(player.getValue_showcard(2).m_CardUID, 3);
}

TEST_F(WithCardTables, OpponentPointsFollowItsPower) {
  cardbattle::CardBattlePlayerInfo side;
  side.m_vectorCardInfo = {made(0, 2, 1, 1)};
  int power = cardbattle::CardBaseInfo::GetCardPower(side.m_vectorCardInfo[0]);
  ASSERT_GT(power, 0);
  // The division drops the remainder: a power of 95 would give 3 + 400 = 403.
  EXPECT_EQ(CGPlayerPVPEventInfo::CalcPts(side, 0), power / 30 + 400);
}

TEST_F(WithCardTables, GrowthGoldIsTheCountTimesTheEntrysGold) {
  CGCommonConfig config;
  EXPECT_EQ(config.GetGrowupGold(1, 2, 3), 3 * 40);
  EXPECT_EQ(config.GetGrowupGold(1, 0, 3), 0) << "entry 0 is never used";
  testsupport::LogCapture quiet;
  EXPECT_EQ(config.GetGrowupGold(997, 2, 3), 0) << "no definition";
}

TEST_F(WithCardTables, NoticeCloneRebuildsTheCardFromItsDefinition) {
  CGNoticeData other;
  other.m_card = made(9, 2, 5, 2);
  // A value that would show up in the clone if the card were copied whole instead of rebuilt.
  other.m_card.m_Exp = 77;
  CGNoticeData notice;
  notice.m_card.m_CardUID = 4;
  notice.m_card.m_blessTimes = 2;
  notice.clone(&other);
  EXPECT_EQ(notice.m_card.m_CardID, 2);
  EXPECT_EQ(notice.m_card.m_Level, 5);
  EXPECT_FLOAT_EQ(notice.m_card.m_Attack, other.m_card.m_Attack);
  EXPECT_EQ(notice.m_card.m_CardUID, 4);
  EXPECT_EQ(notice.m_card.m_Exp, 0);
  EXPECT_EQ(notice.m_card.m_blessTimes, 2);
}

TEST_F(WithCardTables, SmeltingValueIsPerStarOfTheRarityForBattleCardsOnly) {
  CGSmeltingInfo smelting;
  smelting.m_values[1] = 5;
  // 5 for the rarity times 3 stars gives 15.
  EXPECT_EQ(smelting.getCardSmeltingValue(2, 3), 15);
  EXPECT_EQ(smelting.getCardSmeltingValue(41, 3), 0);
}

}  // namespace
