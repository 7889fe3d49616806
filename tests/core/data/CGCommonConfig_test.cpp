/*
 * Checks the game's common settings: which values a file overrides, which defaults remain, and how
 * the cost formulas behave at their limits. Most tests use their own object, either with built-in
 * defaults or after loading a small XML file written to a scratch directory. The recover costs are
 * static functions that read one shared object, so the test that changes it has to restore it. A
 * theme in the formulas is that a result too large for an int stops at the limit instead of
 * wrapping round.
 */
#include "core/data/CGCommonConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

std::string writeConfig(const std::string& name, const std::string& xml) {
  std::string path = testsupport::scratchDir("commonconfig-" + name) + "CommonConfig.xml";
  std::ofstream(path) << xml;
  return path;
}

TEST(CGCommonConfig, SampleFileLoadsTheDocumentedValues) {
  CGCommonConfig config;
  ASSERT_TRUE(config.Load(testsupport::resourcePath("CommonConfig.xml")));
  EXPECT_EQ(config.m_cardComposeGold[1], 5000);
  EXPECT_EQ(config.GetBlessGold(0), 2500);
  EXPECT_EQ(config.GetBlessUpgradeRate(1), 100);
  EXPECT_EQ(config.m_maxSellCount, 5);
}

TEST(CGCommonConfig, MissingAttributesKeepDefaultsExceptTheFourThatFallBack) {
  CGCommonConfig config;
  ASSERT_TRUE(config.Load(writeConfig("partial",
                                      "<Configs><CardGrowup d='1' s='9'/><Open trade='30' speed='99999999999'/>"
                                      "<Trade payed='7'/><StrategyPiece one='5'/>"
                                      "<BlessUpgrade><Section id='2' rate='50'/><Section id='2' rate='10'/>"
                                      "<Section rate='3'/></BlessUpgrade></Configs>")));
  // The attributes d and s fill the first and the last of the five ranks; the rank between them
  // checked next was not given and keeps its default of 40.
  EXPECT_EQ(config.m_cardGrowupGold[0], 1);
  EXPECT_EQ(config.m_cardGrowupGold[1], 40);
  EXPECT_EQ(config.m_cardGrowupGold[4], 9);
  EXPECT_EQ(config.m_tradeOpenLevel, 30);
  EXPECT_EQ(config.m_eventOpenLevel, 15);
  EXPECT_EQ(config.m_speedOpenLevel, INT_MAX) << "a number past an int saturates";
  EXPECT_EQ(config.m_maxSellCount, 5);
  EXPECT_EQ(config.m_tradePayed, 7);
  EXPECT_EQ(config.m_strategyPieceOne, 5);
  EXPECT_EQ(config.m_strategyPieceTen, 90000);
  // Id 2 appears twice with rates 50 and 10, and the first one wins. The section without an id is
  // found under 0, and an id that was never listed gives 0.
  EXPECT_EQ(config.GetBlessUpgradeRate(2), 50);
  EXPECT_EQ(config.GetBlessUpgradeRate(0), 3);
  EXPECT_EQ(config.GetBlessUpgradeRate(9), 0);
}

TEST(CGCommonConfig, UnreadableFileOrWrongRootKeepsTheDefaults) {
  struct Case {
    std::string path;
    const char* log;
  };
  const Case cases[] = {
      {testsupport::scratchDir("commonconfig-none") + "missing.xml", "Load xml"},
      {writeConfig("root", "<Other><Trade count='9'/></Other>"), "failed!"},
      {writeConfig("broken", "<Configs><Trade count='9'"), "failed!"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    CGCommonConfig config;
    // Set away from the default of 5, so the check after the failed load shows that Load resets
    // the values before it gives up.
    config.m_maxSellCount = 1;
    EXPECT_FALSE(config.Load(c.path));
    EXPECT_TRUE(log.contains(c.log)) << c.path;
    EXPECT_EQ(config.m_maxSellCount, 5);
  }
}

TEST(CGCommonConfig, ComposeGoldDoublesPerLevelAndSaturates) {
  CGCommonConfig config;
  struct Case {
    int rank, from, to, expected;
  };
  // The sum runs from the first level up to but not including the last, and each level costs twice
  // the one before. For rank 1 from 1 to 4 that is 5000 + 10000 + 20000 = 35000. The widest range
  // also shows that extreme bounds must neither overflow nor leave the 0 for an empty range.
  const Case cases[] = {
      {1, 1, 4, 5000 * (1 + 2 + 4)},
      {1, 0, 2, 5000},  // level 0 adds nothing
      {1, 4, 4, 0},     // empty range
      {5, 1, 4, 0},     // rank outside 0..4
      {-1, 1, 4, 0},
      {1, 30, 40, INT_MAX},  // 5000 x 2^29 and more
      {4, INT_MIN, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(config.GetComposeGold(c.rank, c.from, c.to), c.expected)
        << c.rank << " " << c.from << " " << c.to;
  }
  // A negative price saturates at the other end: levels 1 and 2 would add up to three times
  // INT_MIN.
  config.m_cardComposeGold[2] = INT_MIN;
  EXPECT_EQ(config.GetComposeGold(2, 1, 3), INT_MIN);
}

TEST(CGCommonConfig, RecoverCostDoublesUpToSixteenTimes) {
  struct Case {
    int times, expected;
  };
  // The base of 200 doubles with each earlier recovery and stops at the fourth: 200 x 16 = 3200,
  // also for 7. A negative count is treated as 0.
  for (Case c : {Case{0, 200}, Case{1, 400}, Case{2, 800}, Case{4, 3200}, Case{7, 3200}, Case{-3, 200}}) {
    EXPECT_EQ(CGCommonConfig::GetAPRecoverCost(c.times), c.expected) << c.times;
  }
  EXPECT_EQ(CGCommonConfig::GetPPRecoverCost(9), 200);

  CGCommonConfig* config = CGCommonConfig::Create();
  int saved = config->m_allRecoverAPCost;
  // Sixteen times this price does not fit in an int. The object is shared, so the saved price is
  // put back afterwards.
  config->m_allRecoverAPCost = INT_MAX / 2;
  EXPECT_EQ(CGCommonConfig::GetAPRecoverCost(4), INT_MAX);
  config->m_allRecoverAPCost = saved;
}

TEST(CGCommonConfig, GettersOutsideTheirRanksGiveZero) {
  CGCommonConfig config;
  EXPECT_EQ(config.GetStrategySellGold(4), 3000);
  EXPECT_EQ(config.GetStrategySellGold(5), 0);
  EXPECT_EQ(config.GetBlessGold(6), 0);
  EXPECT_EQ(config.GetInscriptionCostAdd(4), 1);
  EXPECT_EQ(config.GetInscriptionCostAdd(-1), 0);
  EXPECT_EQ(config.GetStrategyGrowupGold(2, 3), 180);
  EXPECT_EQ(config.GetStrategyGrowupGold(7, 3), 0);
  EXPECT_EQ(config.GetStrategyGrowupGold(4, INT_MAX), INT_MAX);
}

}  // namespace
