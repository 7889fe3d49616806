/*
 * Covers timed rewards read from XML: the single reward step, the event that holds a list of
 * steps, and the card exchanges of the smelting table. Steps are filled either by Init from text
 * or by Load from an element. Tests that depend on a time window run under a clock frozen at noon
 * on 2014-3-7, so that window edges can fall exactly on the current time.
 */
#include "core/activity/CGEventReward.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>

#include "core/activity/CGSmeltingInfo.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using testsupport::dateAt;

class FixedClock : public ::testing::Test {
 protected:
  testsupport::FixedGameClock m_clock{"2014-3-7-12-0-0"};
};

TEST(CGEventRewardInfo, ParamTextSplitsAtCommas) {
  struct Case {
    const char* text;
    int p1, p2, p3, p4;
  };
  // The first four numbers are kept and a fifth is dropped. An empty piece ends the reading, so
  // the 2 in "1,,2" reaches no field, and null counts as empty text.
  const Case cases[] = {
      {"1,2,3,4,5", 1, 2, 3, 4}, {"7", 7, 0, 0, 0},       {"", 0, 0, 0, 0},      {",5", 0, 0, 0, 0},
      {"1,,2", 1, 0, 0, 0},      {"10,20", 10, 20, 0, 0}, {nullptr, 0, 0, 0, 0}, {"-3,4", -3, 4, 0, 0},
  };
  for (const Case& c : cases) {
    CGEventRewardInfo step;
    ASSERT_TRUE(step.Init(2, "need", "get", c.text, "<Gold value='5'/>"));
    EXPECT_EQ(step.m_param1, c.p1) << (c.text ? c.text : "null");
    EXPECT_EQ(step.m_param2, c.p2) << (c.text ? c.text : "null");
    EXPECT_EQ(step.m_param3, c.p3);
    EXPECT_EQ(step.m_param4, c.p4);
    EXPECT_EQ(step.m_rewards.RewardCount(), 1);
  }
}

TEST(CGEventRewardInfo, LoadNeedsARewardItem) {
  TiXmlDocument document;
  document.Parse("<E><RewardInfo require='r' param2='4'><Money value='3'/></RewardInfo><RewardInfo/></E>");
  const TiXmlElement* first = document.RootElement()->FirstChildElement();
  CGEventRewardInfo step;
  EXPECT_TRUE(step.Load(first));
  EXPECT_EQ(step.m_require, "r");
  EXPECT_EQ(step.m_param2, 4);
  testsupport::LogCapture log;
  CGEventRewardInfo empty;
  EXPECT_FALSE(empty.Load(first->NextSiblingElement()));
  EXPECT_TRUE(log.contains("Rewards.xml not find reward"));
}

TEST_F(FixedClock, EventRewardValidityByTypeOrWindow) {
  CGEventReward reward;
  // This window ends exactly at the frozen time and still counts as open. The last case has the
  // same future window as the one before it, so type 101 alone makes it valid.
  reward.Init("t", dateAt("2014-3-1-0-0-0"), dateAt("2014-3-7-12-0-0"), 5);
  EXPECT_TRUE(reward.IsValid());
  reward.Init("t", dateAt("2014-3-8-0-0-0"), dateAt("2014-3-9-0-0-0"), 5);
  EXPECT_FALSE(reward.IsValid());
  reward.Init("t", dateAt("2014-3-8-0-0-0"), dateAt("2014-3-9-0-0-0"), 101);
  EXPECT_TRUE(reward.IsValid());
}

TEST(CGEventReward, LoadNeedsATypeAndReadsEveryStep) {
  TiXmlDocument document;
  // The second step has no reward item, which makes its own Load return false, yet the event still
  // loads and holds both steps.
  document.Parse("<E type='3' title='week'><RewardInfo><Gold/></RewardInfo><RewardInfo/></E>");
  CGEventReward reward;
  testsupport::LogCapture quiet;
  ASSERT_TRUE(reward.Load(document.RootElement()));
  EXPECT_EQ(reward.m_type, 3);
  EXPECT_EQ(reward.m_title, "week");
  EXPECT_EQ(reward.m_steps.size(), 2u);
  TiXmlDocument untyped;
  untyped.Parse("<E title='x'/>");
  EXPECT_FALSE(reward.Load(untyped.RootElement()));
  EXPECT_FALSE(reward.Load(nullptr));
}

TEST_F(FixedClock, SmeltingExchangesOfTheCurrentWindow) {
  std::string path = testsupport::scratchDir("smelting") + "Smelting.xml";
  std::ofstream(path)
      << "<Smelting s='50' a='20' b='10' c='5' d='1'>"
         "<CardExchange cardid='1' cost='100' starttime='2014-3-7-12-0-0' endtime='2014-3-8-0-0-0'/>"
         "<CardExchange cardid='2' cost='200' starttime='2014-3-1-0-0-0' endtime='2014-3-7-12-0-0'/>"
         "<CardExchange cardid='3' cost='300'/>"
         "<CardExchange cardid='1' cost='400'/></Smelting>";
  CGSmeltingInfo smelting;
  ASSERT_TRUE(smelting.Load(path));
  // The values are stored from the lowest grade up: d at index 0, s at index 4.
  EXPECT_EQ(smelting.m_values[4], 50);
  EXPECT_EQ(smelting.m_values[0], 1);
  std::vector<CGSmeltingCardExchange> current;
  smelting.getCurrentList(current);
  // Card 1 starts exactly now and is in; card 2 ends exactly now and is out, unlike the event
  // window above. Exchanges without dates are listed as well, which makes three.
  ASSERT_EQ(current.size(), 3u);
  EXPECT_EQ(current[0].m_cardId, 1);
  EXPECT_EQ(current[1].m_cardId, 3);
  CGSmeltingCardExchange exchange;
  // Two current exchanges share card 1, and the earlier one in the file wins: cost 100, not 400.
  ASSERT_TRUE(smelting.getCurrent(1, exchange));
  EXPECT_EQ(exchange.m_cost, 100);
  EXPECT_FALSE(smelting.getCurrent(2, exchange));
  EXPECT_EQ(smelting.getCardSmeltingValue(998, 3), 0) << "no definition";
}

}  // namespace
