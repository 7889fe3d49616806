/*
 * Checks the tables for growth by level: exp and gold for cards, exp for strategies, and the
 * numbers looked up by id and index. Each table is a single shared instance that Create makes and
 * GetInstance returns, and Load refills it in place. Supply exp joins these tables with the card
 * and strategy definitions, so those must be loaded too. Lookups outside a table answer 0 instead
 * of failing.
 */
#include <gtest/gtest.h>

#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/StrategyExp.h"
#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using namespace cardbattle;
using testsupport::fixturePath;

namespace {

class ProgressionTablesTest : public ::testing::Test {
 protected:
  // Runs before each test because several of them reload or empty the shared instances. The number
  // table is not loaded by name here and comes with the battle tables.
  void SetUp() override {
    testsupport::LoadBattleTables();
    ASSERT_EQ(CardExp::Create()->Load(fixturePath("cardbattle/card_exp.xml")), 1);
    ASSERT_EQ(StrategyExp::Create()->Load(fixturePath("cardbattle/strategy_exp.xml")), 1);
  }
  // Needs an existing instance, which the Create call in SetUp provides.
  CardExp& cardExp() { return *CardExp::GetInstance(); }
};

// When a type is defined twice the later GrowType replaces the earlier one, the reverse of the
// card definitions, where the first one stays.
TEST_F(ProgressionTablesTest, CardExpEntries) {
  struct Case {
    int type, index, exp, gold;
  } cases[] = {
      {1, 0, 0, 0},      // entry 0 is never returned
      {1, 1, 100, 10},   //
      {1, 2, 200, 0},    // no "gold": 0
      {1, 3, 0, 30},     // no "exp": 0 (logged)
      {1, 4, 401, 40},   //
      {1, 5, 0, 0},      // index = size
      {1, -1, 0, 0},     //
      {2, 1, 70, 7},     // the second GrowType of a type wins
      {9, 1, 0, 0},      // unknown type
  };
  for (const Case& c : cases) {
    CardExpInfo info = cardExp().GetExp(c.type, c.index);
    EXPECT_EQ(info.exp, c.exp) << c.type << "/" << c.index;
    EXPECT_EQ(info.gold, c.gold) << c.type << "/" << c.index;
  }
  EXPECT_EQ(cardExp().GetExpByCardId(1, 2).exp, 200) << "card 1 grows by type 1";
  EXPECT_EQ(cardExp().GetExpByCardId(2, 1).exp, 70) << "card 2 grows by type 2";
  EXPECT_EQ(cardExp().GetExpByCardId(300, 1).exp, 0);
  EXPECT_EQ(CardExp::GetMaxLevelByCardStars(4), 25);
}

TEST_F(ProgressionTablesTest, LoadLogsMissingValues) {
  testsupport::LogCapture log;
  // SetUp has already loaded this file, but before the capture began, so it is loaded again to get
  // its messages into the log.
  CardExp::GetInstance()->Load(fixturePath("cardbattle/card_exp.xml"));
  const std::string path = fixturePath("cardbattle/card_exp.xml");
  EXPECT_TRUE(log.contains("load " + path + " exp is null!"));
  EXPECT_TRUE(log.contains("load " + path + " grow type is null!"));

  log.clear();
  EXPECT_EQ(StrategyExp::GetInstance()->Load(fixturePath("cardbattle/nothing.xml")), 0);
  EXPECT_TRUE(log.contains("Load xml " + fixturePath("cardbattle/nothing.xml") + " failed "));
  EXPECT_EQ(NumberConfig::Create()->Load(fixturePath("cardbattle/wrong_root.xml")), 0);
  EXPECT_TRUE(log.contains("load " + fixturePath("cardbattle/wrong_root.xml") + " failed!"));
  EXPECT_EQ(NumberConfig::GetInstance()->GetNumber(1, 0), 0) << "a failed load leaves the table empty";
}

// The result is stars times the card's own exp, plus half of what the levels so far have cost,
// which is the sum of entries 1 to level - 1. Level 3 without stars gives (100 + 200) / 2 = 150. A
// card without a definition gives 0.
TEST_F(ProgressionTablesTest, CardSupplyExp) {
  // Card 1: exp 60 per star, growth type 1 (entries 100, 200, 0, 401).
  EXPECT_EQ(cardExp().GetCardSupplyExp(1, 1, 2), 120) << "level 1: stars only";
  EXPECT_EQ(cardExp().GetCardSupplyExp(1, 2, 2), 120 + 50);
  EXPECT_EQ(cardExp().GetCardSupplyExp(1, 3, 0), 150);
  EXPECT_EQ(cardExp().GetCardSupplyExp(1, 5, 1), 60 + 350) << "(100 + 200 + 0 + 401) / 2, truncated";
  EXPECT_EQ(cardExp().GetCardSupplyExp(1, 40, 1), 60 + 350) << "levels past the table add nothing";
  EXPECT_EQ(cardExp().GetCardSupplyExp(300, 5, 1), 0);
}

TEST_F(ProgressionTablesTest, StrategyExpAndSupply) {
  const StrategyExp& table = *StrategyExp::GetInstance();
  EXPECT_EQ(table.GetExp(2, 0), 0);
  EXPECT_EQ(table.GetExp(2, 2), 301);
  // A strategy entry without exp becomes 1, whereas a card entry without exp becomes 0. Index 4 is
  // past the end and gives 0.
  EXPECT_EQ(table.GetExp(2, 3), 1) << "a missing exp is stored as 1";
  EXPECT_EQ(table.GetExp(2, 4), 0);
  EXPECT_EQ(StrategyExp::GetMaxLevel(), 5);
  // Strategy 7: exp 40, growth type 2.
  EXPECT_EQ(table.GetStrategySupplyExp(7, 1), 40);
  // Level 3 adds half of entries 1 and 2: 451 / 2 is cut to 225, so the result is 265.
  EXPECT_EQ(table.GetStrategySupplyExp(7, 3), 40 + (150 + 301) / 2);
  EXPECT_EQ(table.GetStrategySupplyExp(8, 3), 0);
}

TEST_F(ProgressionTablesTest, NumberConfigIndexFromZero) {
  const NumberConfig& numbers = *NumberConfig::GetInstance();
  EXPECT_EQ(numbers.GetNumber(1, 0), 60);
  EXPECT_EQ(numbers.GetNumber(1, 1), 75);
  EXPECT_EQ(numbers.GetNumber(1, 2), 1) << "a missing value is stored as 1";
  EXPECT_EQ(numbers.GetNumber(1, 3), 0);
  EXPECT_EQ(numbers.GetNumber(1, -1), 0);
  EXPECT_EQ(numbers.GetNumber(2, 0), 0);
}

TEST_F(ProgressionTablesTest, SampleResourceTablesReachTheMaximumLevel) {
  testsupport::LogCapture log;
  ASSERT_EQ(CardBaseInfo::LoadXml(testsupport::resourcePath("CardBaseInfo.xml")), 1);
  ASSERT_EQ(cardExp().Load(testsupport::resourcePath("CardExpConfig.xml")), 1);
  ASSERT_EQ(StrategyExp::GetInstance()->Load(testsupport::resourcePath("StrategyExpConfig.xml")), 1);
  ASSERT_EQ(NumberConfig::GetInstance()->Load(testsupport::resourcePath("NumberConfig.xml")), 1);
  // Both messages about absent values end in "is null!", so one search covers exp and grow type
  // alike.
  EXPECT_FALSE(log.contains("null")) << "every row has its values";
  std::vector<int> guide;
  CardBaseInfo::GetCardGuideList(guide);
  for (int id : guide) {
    const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(id);
    if (info->GetType() != 0) continue;
    // Stops one short of the maximum, since an entry is the cost of leaving its level and the last
    // level is never left.
    for (int level = 1; level < info->GetMaxLevel(); ++level) {
      EXPECT_GT(cardExp().GetExpByCardId(id, level).exp, 0) << "card " << id << " level " << level;
    }
  }
  for (int level = 1; level < StrategyExp::GetMaxLevel(); ++level) {
    EXPECT_GT(StrategyExp::GetInstance()->GetExp(1, level), 0);
  }
  // Puts the fixture's card growth back into the shared instance. The other tables keep the sample
  // data until something loads them again.
  CardExp::GetInstance()->Load(fixturePath("cardbattle/card_exp.xml"));
}

}  // namespace
