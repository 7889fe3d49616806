/*
 * Checks the table of bag enlargements, where each step has a size, a kind of cost and an amount.
 * Load fills m_costs from XML and returns 1, or 0 for a refused file; GetNextCost then searches
 * the steps for a given bag size. The files come from memory.
 */
#include "core/table/CGBagConfig.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/MemoryFiles.h"

namespace {

TEST(CGBagConfig, NextStepIsTheFirstLargerThanTheBag) {
  testsupport::MemoryFiles files;
  files.Put("Bag.xml",
            "<Bags><Bag max='40' costtype='gold' cost='1000'/><Bag max='60' costtype='ticket' cost='20'/>"
            "<Bag max='80' costtype='money' cost='50'/></Bags>");
  CGBagConfig bag;
  ASSERT_EQ(bag.Load("Bag.xml"), 1);
  struct Case {
    int bag;
    bool found;
    int max;
    int type;
  };
  // The comparison is strict: a bag of 39 gets the step to 40, but a bag of exactly 40 gets 60. At
  // 80 no larger step is left, so the call returns false.
  for (Case c : {Case{39, true, 40, CGBagConfig::E_COST_GOLD}, Case{40, true, 60, CGBagConfig::E_COST_TICKET},
                 Case{79, true, 80, CGBagConfig::E_COST_MONEY}, Case{80, false, 0, 0}}) {
    CGBagConfig::SBagCost next;
    ASSERT_EQ(bag.GetNextCost(c.bag, next), c.found) << c.bag;
    if (c.found) {
      EXPECT_EQ(next.m_max, c.max);
      EXPECT_EQ(next.m_costType, c.type);
    }
  }
}

TEST(CGBagConfig, BadStepsAreLoggedAndDefaulted) {
  testsupport::MemoryFiles files;
  files.Put("Bag.xml", "<Bags><Bag costtype='gold' cost='1'/><Bag max='50' costtype='gems'/></Bags>");
  testsupport::LogCapture log;
  CGBagConfig bag;
  ASSERT_EQ(bag.Load("Bag.xml"), 1);
  // Without max a step is dropped. An unknown costtype or a missing cost keeps the step, with
  // money and 100 as defaults.
  ASSERT_EQ(bag.m_costs.size(), 1u);
  EXPECT_EQ(bag.m_costs[0].m_max, 50);
  EXPECT_EQ(bag.m_costs[0].m_costType, CGBagConfig::E_COST_MONEY);
  EXPECT_EQ(bag.m_costs[0].m_cost, 100);
  EXPECT_TRUE(log.contains("max not found"));
  EXPECT_TRUE(log.contains("costtype not found"));
  EXPECT_TRUE(log.contains("cost not found"));
}

TEST(CGBagConfig, ReloadEmptiesAndRefusedFilesLeaveNothing) {
  testsupport::MemoryFiles files;
  files.Put("Bag.xml", "<Bags><Bag max='40' costtype='gold' cost='1'/></Bags>");
  files.Put("Other.xml", "<Bag max='40'/>");
  CGBagConfig bag;
  ASSERT_EQ(bag.Load("Bag.xml"), 1);
  ASSERT_EQ(bag.Load("Bag.xml"), 1);
  // A second load replaces the steps, so the count stays 1 instead of growing to 2.
  EXPECT_EQ(bag.m_costs.size(), 1u);
  testsupport::LogCapture log;
  EXPECT_EQ(bag.Load("Other.xml"), 0);
  EXPECT_TRUE(log.contains("load Other.xml failed!"));
  EXPECT_EQ(bag.Load("Missing.xml"), 0);
  EXPECT_TRUE(log.contains("Load xml Missing.xml failed "));
  EXPECT_TRUE(bag.m_costs.empty());
}

}  // namespace
