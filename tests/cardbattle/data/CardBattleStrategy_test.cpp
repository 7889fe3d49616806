/*
 * Checks how strategies are read from XML and what is computed from them: power, sort key, and the
 * numbers and texts that depend on level. Definitions sit in a static table reached by id, and a
 * StrategyInfo supplies the id, level and exp of one owned strategy. Levelled values also need the
 * number table, so that test loads all battle tables first.
 */
#include "cardbattle/data/CardBattleStrategy.h"

#include <gtest/gtest.h>

#include "cardbattle/records/StrategyInfo.h"
#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using cardbattle::CardBattleStrategy;
using cardbattle::StrategyInfo;

namespace {

StrategyInfo Strategy(int id, int level, int exp = 0) {
  StrategyInfo info;
  info.m_StrategyID = id;
  info.m_Level = level;
  info.m_Exp = exp;
  return info;
}

TEST(CardBattleStrategyTest, LoadsDefinitions) {
  testsupport::LogCapture log;
  ASSERT_TRUE(CardBattleStrategy::LoadXml(testsupport::fixturePath("cardbattle/strategies.xml")));
  EXPECT_TRUE(log.contains("load xml: strategy id: 7 already exists"));
  EXPECT_TRUE(log.contains("load xml: strategy id: 50 error"));
  EXPECT_TRUE(log.contains("read Strategy Name fail"));

  const CardBattleStrategy* volley = CardBattleStrategy::GetCardBattleStrategy(7);
  ASSERT_NE(volley, nullptr);
  EXPECT_EQ(volley->m_name, "Volley");
  EXPECT_EQ(volley->GetExchangePiece(), 10) << "piece 0 means 10";
  EXPECT_EQ(volley->m_growExp, 2);
  EXPECT_EQ(volley->m_params, std::vector<int>{1});
  EXPECT_EQ(volley->m_paramPL.at(0), 1) << "paramPL falls back to param";
  const CardBattleStrategy* bless = CardBattleStrategy::GetCardBattleStrategy(12);
  EXPECT_EQ(bless->m_growExp, 1) << "growexp 0 means 1";
  EXPECT_EQ(bless->m_skillParamIndex, 1) << "spi counts from 1 in the file";
  EXPECT_EQ(bless->m_skillId, 31);

  log.clear();
  // Id 50 is out of range and was refused by the load as well, while 8 is a legal id with no
  // definition, hence the two different messages.
  EXPECT_EQ(CardBattleStrategy::GetCardBattleStrategy(50), nullptr);
  EXPECT_EQ(CardBattleStrategy::GetCardBattleStrategy(8), nullptr);
  EXPECT_TRUE(log.contains("strategy ID:\"50\" error"));
  EXPECT_TRUE(log.contains("Strategy ID:\"8\" not exist"));
}

TEST(CardBattleStrategyTest, PowerSortKeyAndLevelledTexts) {
  testsupport::LoadBattleTables();
  // Rarity 3 at level 2: 750 from rarity alone plus 300 from rarity times level, 1050 in all.
  EXPECT_EQ(CardBattleStrategy::GetStrategyPower(Strategy(7, 2)), 3 * 250 + 3 * 2 * 50);
  EXPECT_EQ(CardBattleStrategy::GetStrategyPower(Strategy(8, 2)), 0);
  // Rarity 3, id 12, level 5, exp 30.
  EXPECT_EQ(CardBattleStrategy::GetStrategySortID(Strategy(12, 5, 30)), 1550000030);
  // Exp is added as it is: 1550000000 + 2000000000 = 3550000000, and taking off 2^32 leaves
  // -744967296.
  EXPECT_EQ(CardBattleStrategy::GetStrategySortID(Strategy(12, 5, 2000000000)), -744967296) << "wraps at 32 bits";

  const CardBattleStrategy* volley = CardBattleStrategy::GetCardBattleStrategy(7);
  EXPECT_EQ(volley->GetParamLeveled(0, 1), 60);
  // Levels count from 1 but the number table counts from 0, so level 2 reads index 1 of number 1,
  // which is 75. Volley has a single parameter, so parameter index 1 gives 0.
  EXPECT_EQ(volley->GetParamLeveled(0, 2), 75);
  EXPECT_EQ(volley->GetParamLeveled(1, 2), 0);
  EXPECT_EQ(volley->GetDescriptionLeveled(2), "Deals 75 damage");
  EXPECT_EQ(CardBattleStrategy::GetCardBattleStrategy(12)->GetDescriptionLeveled(1), "0% more");
}

}  // namespace
