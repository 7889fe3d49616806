/*
 * Runs the reward rules through the manager: a test puts a rules file in memory, loads it, sets
 * the player's figures and asks for a rule's next entry. The player's saved progress, a step and a
 * date per rule id, decides which entry comes next and whether a daily rule is open again. The
 * clock stands still at noon on 7 March 2014, so dates in the tests are chosen around that day.
 * Some measures also read the level and card tables, which are shared by the process and emptied
 * after each test.
 */
#include "core/reward/CGRewardManager.h"

#include <gtest/gtest.h>

#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/reward/rule/CGPlayerPayReward.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/MemoryFiles.h"
#include "support/TestPaths.h"

namespace {

// A rule element with one entry per threshold, each giving 10 gold.
std::string rule(const char* element, int id, std::initializer_list<const char*> entryAttributes) {
  // Each string is pasted into its RewardInfo tag unchanged, so it must be valid XML attributes
  // with single quotes, or be empty for an entry without conditions.
  std::string xml = std::string("<") + element + " id='" + std::to_string(id) + "'>";
  for (const char* attributes : entryAttributes) {
    xml += std::string("<RewardInfo ") + attributes + "><Gold value='10'/></RewardInfo>";
  }
  return xml + "</" + element + ">";
}

class CGRewardManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { m_clock.reset(new testsupport::FixedGameClock("2014-3-7-12-0-0")); }
  void TearDown() override {
    m_clock.reset();
    // Only the milestone test creates the level manager, so it may be null here. Its data would
    // otherwise carry over into the next test.
    if (CGLevelInfoManager::GetInstance()) CGLevelInfoManager::GetInstance()->Clear();
    cardbattle::CardBaseInfo::Release();
  }
  void load(const std::string& rules) {
    // Putting a file under the same name replaces the previous rules. A test can call load again
    // with the same rule ids while the player keeps his figures and progress.
    m_files.Put("Rewards.xml", "<Rewards>" + rules + "</Rewards>");
    ASSERT_TRUE(m_rewards.Load("Rewards.xml"));
  }
  // Marks entry `step` of a rule as the last one taken. Steps count from 0, so step 2 means three
  // entries are done and index 3 is next.
  void takeStep(int ruleId, int step, const char* when) {
    CGPlayerRewardProgress::SRewardProgress& progress = m_player.m_rewardProgress.m_progress[ruleId];
    progress.m_rewardId = ruleId;
    progress.m_step = step;
    progress.m_time = testsupport::dateAt(when);
  }
  // The next entry of rule `id`, or false.
  bool next(int id, CGRewardInfo& entry) {
    // The progress is thrown away; tests that check the step or the date call CheckNextReward
    // themselves.
    CGReward::SRewardProgress progress;
    return m_rewards.CheckNextReward(id, m_player, entry, progress);
  }

  std::unique_ptr<testsupport::FixedGameClock> m_clock;
  testsupport::MemoryFiles m_files;
  CGRewardManager m_rewards;
  CGPlayerInfo m_player;
};

TEST_F(CGRewardManagerTest, NextEntryFollowsTheLastTaken) {
  load(rule("PlayerLevelReward", 3, {"param1='1'", "param1='2'", "param1='3'"}) +
       rule("PlayerLevelReward", 4, {"param1='1'", "param1='2'", "param1='3'", "param1='4'"}));
  m_player.m_baseInfo.m_level = 9;
  takeStep(3, 2, "2014-1-1-0-0-0");
  takeStep(4, 2, "2014-1-1-0-0-0");
  CGRewardInfo entry;
  CGReward::SRewardProgress progress;
  // Rule 3 has entries 0 to 2 and the last is taken, so nothing is left. The step is still moved
  // on to 3, one past the end, so a caller must go by the return value.
  EXPECT_FALSE(m_rewards.CheckNextReward(3, m_player, entry, progress));
  EXPECT_EQ(progress.m_step, 3);
  ASSERT_TRUE(m_rewards.CheckNextReward(4, m_player, entry, progress));
  EXPECT_EQ(entry.m_param1, 4);
  EXPECT_EQ(entry.m_ruleId, 4);
  EXPECT_EQ(progress.m_step, 3);
  EXPECT_EQ(progress.m_time.GetTime_Str(), "2014-03-07-12-00-00");  // reached: stamped now
  // An id without a rule gives false.
  EXPECT_FALSE(m_rewards.CheckNextReward(99, m_player, entry, progress));
}

TEST_F(CGRewardManagerTest, UnreachedEntryIsOfferedWithItsProgress) {
  load(rule("PlayerLevelReward", 3, {"param1='10'"}));
  m_player.m_baseInfo.m_level = 7;
  CGRewardInfo entry;
  CGReward::SRewardProgress progress;
  // True means that there is an entry to offer, not that it can be claimed; m_bReached tells that.
  ASSERT_TRUE(m_rewards.CheckNextReward(3, m_player, entry, progress));
  EXPECT_FALSE(entry.m_bReached);
  EXPECT_EQ(entry.m_progress, "7/10");
  EXPECT_EQ(progress.m_time.m_year, 0);  // not reached: no date
  std::vector<CGRewardInfo> all;
  // Three default entries are put in first to show that the call replaces the list instead of
  // adding to it.
  all.resize(3);
  m_rewards.CheckAllNextReward(m_player, all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].m_ruleId, 3);
}

TEST_F(CGRewardManagerTest, MilestoneMeasures) {
  m_files.Put(
      "LevelInfo.xml",
      "<Levels><Story id='1'/><Story id='2'/><BattleField bfid='5'><BattleId id='1'/><BattleId id='2'/>"
      "</BattleField></Levels>");
  // Must be loaded before the rules are checked: the battle field measure finds its levels here.
  // Level 9, used below, is deliberately in no battle field.
  CGLevelInfoManager::Create()->Load("LevelInfo.xml");
  cardbattle::CardBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/cards.xml"));  // card 3: rarity 3

  CGPlayerInfo& p = m_player;
  p.m_baseInfo.m_totalLogin = 4;
  p.m_baseInfo.m_level = 12;
  p.m_baseInfo.m_totalpay = 300;
  p.m_baseInfo.m_invited = 1;
  p.m_baseInfo.m_inviteCount = 2;
  // Uid 1 is card 3 at level 10, uid 2 is card 3 at level 5, and uid 3 is card 1 at level 10. One
  // card of the three meets the course entry below, which gives 1/1.
  for (long long uid : {1, 2, 3}) {
    cardbattle::CardInfo card;
    card.m_CardUID = uid;
    card.m_CardID = uid == 3 ? 1 : 3;
    card.m_Stars = 2;
    card.m_Level = uid == 2 ? 5 : 10;
    p.m_vectorCardsInfo[uid] = card;
  }
  p.m_mapStrategyInfo[1].m_Level = 5;
  p.m_mapStrategyInfo[2].m_Level = 2;
  // Stars are 2, 1 and 3 for levels 1, 2 and 9. Battle field 5 holds levels 1 and 2 and so counts
  // 3, while the star rule adds up all three levels to 6. The last numbers, 7 + 5 + 1, make the 13
  // of the explore rule.
  p.m_levelProcess.m_levels[1] = {1, {1, 1, 0}, {0, 0, 0, 7}};
  p.m_levelProcess.m_levels[2] = {2, {1, 0, 0}, {0, 0, 0, 5}};
  p.m_levelProcess.m_levels[9] = {9, {1, 1, 1}, {0, 0, 0, 1}};
  // The campaign values are added together: 3 + 4 gives the 7 of 7/10.
  p.m_levelProcess.m_campaigns[1].m_value = 3;
  p.m_levelProcess.m_campaigns[2].m_value = 4;
  p.m_cardGuide.m_cards = {1, 3, 5};

  struct Case {
    const char* element;
    const char* entry;
    const char* progress;
    bool reached;
  };
  // Equal counts as reached, as in 12/12, and progress is not capped at the goal: three guide
  // cards against a goal of two read 3/2. The strategy entry asks for two at level 3 or above, and
  // only the level 5 one qualifies.
  const Case cases[] = {
      {"TotalLoginReward", "param1='5'", "4/5", false},
      {"PlayerLevelReward", "param1='12'", "12/12", true},
      {"PlayerCardCourseReward", "param1='3' param2='2' param3='10' param4='1'", "1/1", true},
      {"PlayerStrategyCourseReward", "param1='3' param2='2'", "1/2", false},
      {"PlayerLevelCourseReward", "param1='5' param2='4'", "3/4", false},
      {"PlayerExploreReward", "param1='13'", "13/13", true},
      {"PlayerCompaignReward", "param1='10'", "7/10", false},
      {"PlayerPayReward", "param1='300'", "300/300", true},
      {"PlayerInvitedReward", "", "1/1", true},
      {"PlayerInviteCountReward", "param1='3'", "2/3", false},
      {"PlayerLevelStarsReward", "param1='6'", "6/6", true},
      {"CardGuideReward", "param1='2'", "3/2", true},
  };
  for (const Case& c : cases) {
    load(rule(c.element, 1, {c.entry}));
    CGRewardInfo entry;
    // ASSERT, because the entry has no meaningful progress to compare if the rule offers nothing.
    ASSERT_TRUE(next(1, entry)) << c.element;
    EXPECT_EQ(entry.m_progress, c.progress) << c.element;
    EXPECT_EQ(entry.m_bReached, c.reached) << c.element;
  }

  load(rule("PlayerLevelCourseReward", 1, {"param1='6' param2='1'"}));  // no such battle field
  CGRewardInfo entry;
  EXPECT_FALSE(next(1, entry));
  p.m_baseInfo.m_invited = 0;
  load(rule("PlayerInvitedReward", 1, {""}));
  // A player who was not invited gets no entry at all, rather than one shown as 0/1.
  EXPECT_FALSE(next(1, entry));
}

TEST_F(CGRewardManagerTest, UnlockedEntriesAsRewardIds) {
  load(rule("PlayerLevelReward", 3, {"param1='1'"}) +
       rule("PlayerLevelReward", 5, {"param1='1'", "param1='50'", "param1='2'", "param1='3'"}) +
       rule("TotalLoginReward", 6, {"param1='1'"}) + rule("PlayerInvitedReward", 7, {""}));
  m_player.m_baseInfo.m_level = 2;
  m_player.m_baseInfo.m_totalLogin = 9;
  m_player.m_baseInfo.m_invited = 1;
  // The single entry of rule 3 is taken, so it must not be listed again.
  takeStep(3, 0, "2014-1-1-0-0-0");
  std::set<int> ids;
  m_rewards.GetAllUnlockedReward(m_player, ids);
  // At level 2, entries 0 and 2 of rule 5 are reached; the unreached entry 1 between them does not
  // stop the search. Rules 6 and 7 are met too but add no ids.
  EXPECT_EQ(ids, (std::set<int>{327680, 327682}));  // 5 x 65536 + 0 and + 2
  CGRewardInfo entry;
  ASSERT_TRUE(m_rewards.GetRewardInfo(327682, entry));
  EXPECT_EQ(entry.m_param1, 2);
  // 327684 is 5 x 65536 + 4, one past the last of the four entries. The next id names rule 4,
  // which was not loaded.
  EXPECT_FALSE(m_rewards.GetRewardInfo(327684, entry));
  EXPECT_FALSE(m_rewards.GetRewardInfo(4 * 65536, entry));
  EXPECT_FALSE(m_rewards.GetRewardInfo(-1, entry));
}

TEST_F(CGRewardManagerTest, DailyLoginScalesTheFirstAmountOncePerDay) {
  load(
      "<DailyLoginReward id='1'><RewardInfo reward='Take %d gold'><Money value='20'/><Ticket value='1'/>"
      "</RewardInfo></DailyLoginReward>"
      "<DailyLoginReward2 id='2'><RewardInfo reward='%d'><Money value='3'/><Ticket value='4'/></RewardInfo>"
      "</DailyLoginReward2>");
  EXPECT_EQ(m_rewards.GetRewardById(2)->m_entries[0].m_rewards.GetReward(1).m_type,
            CGGeneralRewardInfo::E_TICKET);  // the second rule makes only its first item gold
  // The first rule multiplies by the player's level, 7, and the second by his stars, 3 from the
  // level below.
  m_player.m_baseInfo.m_level = 7;
  m_player.m_levelProcess.m_levels[1] = {1, {1, 1, 1}, {0, 0, 0, 0}};
  CGRewardInfo entry;
  CGReward::SRewardProgress progress;
  ASSERT_TRUE(m_rewards.CheckNextReward(1, m_player, entry, progress));
  EXPECT_EQ(entry.GetRewards()[0].m_type, CGGeneralRewardInfo::E_GOLD);
  // 20 x 7 = 140. Both bounds are scaled, so the amount stays fixed, and the text shows the same
  // number.
  EXPECT_EQ(entry.GetRewards()[0].m_value, 140);
  EXPECT_EQ(entry.GetRewards()[0].m_value1, 140);
  // Loading turned this rule's Ticket into gold as well, unlike in the second rule.
  EXPECT_EQ(entry.GetRewards()[1].m_type, CGGeneralRewardInfo::E_GOLD);
  EXPECT_EQ(entry.m_reward, "Take 140 gold");
  EXPECT_TRUE(entry.m_bReached);
  EXPECT_EQ(progress.m_step, 0);
  ASSERT_TRUE(next(2, entry));
  EXPECT_EQ(entry.m_reward, "9");  // 3 stars x 3

  takeStep(1, 0, "2014-3-7-0-30-0");
  EXPECT_FALSE(next(1, entry));
  // Only about twelve hours before the fixed clock, but on the previous calendar day: the rule
  // opens again with the date, not after 24 hours.
  takeStep(1, 0, "2014-3-6-23-59-0");
  EXPECT_TRUE(next(1, entry));
  // A level of 0 scales the amount to nothing, so no entry is offered although the day is free.
  m_player.m_baseInfo.m_level = 0;
  EXPECT_FALSE(next(1, entry));
}

TEST_F(CGRewardManagerTest, RulesAndEntriesWithoutItemsAreRefusedSafely) {
  testsupport::LogCapture log;
  load(
      "<DailyLoginReward id='1'/><DailyLoginReward id='2'><RewardInfo reward='%d'/></DailyLoginReward>"
      "<DailyLoginReward2 id='3'><RewardInfo/></DailyLoginReward2>"
      "<DailyLoginTempReward id='4'><RewardInfo param1='1' reward='got %d'/></DailyLoginTempReward>"
      "<PlayerVipDailyReward id='5'><RewardInfo param1='2' reward='vip %d'/></PlayerVipDailyReward>"
      "<ShareReward id='6'/>");
  // Rules without items are reported in the log, but loading still succeeds and keeps the others.
  EXPECT_TRUE(log.contains("Rewards.xml not find reward"));
  m_player.m_baseInfo.m_level = 5;
  m_player.m_baseInfo.m_vip = 2;
  CGRewardInfo entry;
  // Rules 1 and 6 have no entries, and the entries of 2 and 3 have no first item to scale, so the
  // answer is false.
  for (int id : {1, 2, 3, 6}) EXPECT_FALSE(next(id, entry)) << id;
  ASSERT_TRUE(next(4, entry));
  // This rule does not need an item: the entry is offered and its text takes 0 as the number.
  EXPECT_EQ(entry.m_reward, "got 0");
  ASSERT_TRUE(next(5, entry));
  EXPECT_EQ(entry.m_reward, "vip 0");
}

TEST_F(CGRewardManagerTest, RewardTextsAreCheckedFormats) {
  // Long enough to overrun the text limit before the number is reached.
  std::string longText(300, 'x');
  load(
      "<DailyLoginTempReward id='1'><RewardInfo reward='%n %d%%'><Gold value='5'/></RewardInfo>"
      "</DailyLoginTempReward><DailyLoginTempReward id='2'><RewardInfo reward='%s'><Gold value='5'/>"
      "</RewardInfo></DailyLoginTempReward><DailyLoginTempReward id='3'><RewardInfo reward='" +
      longText + "%d'><Gold value='5'/></RewardInfo></DailyLoginTempReward>");
  CGRewardInfo entry;
  testsupport::LogCapture log;
  next(1, entry);
  // Only the number and the doubled percent sign are converted; other conversions such as %n and
  // %s stay as plain text.
  EXPECT_EQ(entry.m_reward, "%n 5%");
  next(2, entry);
  EXPECT_EQ(entry.m_reward, "%s");
  next(3, entry);
  // The result is cut to 127 characters, so the number at the end is lost.
  EXPECT_EQ(entry.m_reward, std::string(127, 'x'));
}

TEST_F(CGRewardManagerTest, VipShareCommentAndTemporaryDailyRules) {
  load(
      "<PlayerVipDailyReward id='1'><RewardInfo param1='1' reward='a%d'><Ticket value='1'/></RewardInfo>"
      "<RewardInfo param1='2' reward='b%d'><Ticket value='2'/></RewardInfo>"
      "<RewardInfo param1='2' reward='c%d'><Ticket value='3'/></RewardInfo></PlayerVipDailyReward>"
      "<ShareReward id='2'><RewardInfo><Ticket value='5'/></RewardInfo></ShareReward>"
      "<CommentReward id='3'><RewardInfo><Money value='5'/></RewardInfo></CommentReward>"
      "<DailyLoginTempReward id='4'><RewardInfo param1='10' reward='%d'><Gold value='8'/></RewardInfo>"
      "</DailyLoginTempReward>");
  CGRewardInfo entry;
  EXPECT_FALSE(next(1, entry));  // VIP 0
  m_player.m_baseInfo.m_vip = 2;
  ASSERT_TRUE(next(1, entry));
  // Entries 1 and 2 both ask for level 2, and the later one wins.
  EXPECT_EQ(entry.m_reward, "c3");  // the last entry of the level
  std::set<int> unlocked;
  m_rewards.GetRewardById(1)->GetUnlockedReward(m_player, unlocked);
  // Asked directly, a rule gives bare entry indexes; the manager's version adds the rule id x
  // 65536.
  EXPECT_EQ(unlocked, (std::set<int>{1, 2}));
  EXPECT_EQ(m_rewards.GetRewardById(1)->GetDisplayRewardsInfo(m_player).size(), 2u);
  takeStep(1, 0, "2014-3-7-8-0-0");
  EXPECT_FALSE(next(1, entry));

  // A share on the previous day does not count: the entry is offered but not reached until the
  // share time falls on the current day.
  CGPlayerClientInfoManager::Instance()->m_ShareTime = testsupport::dateAt("2014-3-6-20-0-0");
  ASSERT_TRUE(next(2, entry));
  EXPECT_FALSE(entry.m_bReached);
  CGPlayerClientInfoManager::Instance()->m_ShareTime = testsupport::dateAt("2014-3-7-9-0-0");
  ASSERT_TRUE(next(2, entry));
  EXPECT_TRUE(entry.m_bReached);
  // The manager is a singleton that outlives the test, so the share time is put back to its
  // default.
  CGPlayerClientInfoManager::Instance()->m_ShareTime = CGDateTime();

  // The comment rule offers nothing here, although its entry has an item.
  EXPECT_FALSE(next(3, entry));

  m_player.m_baseInfo.m_level = 9;
  EXPECT_FALSE(next(4, entry));
  EXPECT_FALSE(entry.m_bReached);
  m_player.m_baseInfo.m_level = 10;
  EXPECT_TRUE(next(4, entry));
}

TEST_F(CGRewardManagerTest, PayRuleNextThreshold) {
  load(rule("PlayerPayReward", 1, {"param1='60'", "param1='300'"}));
  // The cast relies on the rule registered as E_PAY being a CGPlayerPayReward.
  const auto* pay = static_cast<const CGPlayerPayReward*>(m_rewards.GetRewardByType(CGReward::E_PAY));
  ASSERT_NE(pay, nullptr);
  // The index is that of the first threshold above the amount paid: exactly 60 already moves on to
  // entry 1, and at 300 none is left, so -1.
  for (auto [paid, index] : {std::pair{0, 0}, {60, 1}, {299, 1}, {300, -1}}) {
    m_player.m_baseInfo.m_totalpay = paid;
    EXPECT_EQ(pay->GetNextReward(m_player), index) << paid;
  }
}

TEST_F(CGRewardManagerTest, LoadSkipsUnknownElementsDropsBadRulesAndLocksCards) {
  testsupport::LogCapture log;
  load("<BadReward id='9'/><PlayerLevelReward title='no id'/>" +
       rule("PlayerLevelReward", 3, {"param1='1'"}) +
       "<ShareReward id='4'><RewardInfo><Card id='3' trade='1'/><Pool "
       "cardpooltype='1'/></RewardInfo></ShareReward>");
  // Rules 3 and 4 remain. The unknown element is skipped without a log line, while the known one
  // without an id is dropped and logged.
  EXPECT_EQ(m_rewards.GetRewardCount(), 2);
  EXPECT_FALSE(log.contains("BadReward"));
  EXPECT_TRUE(log.contains("load Rewards.xml PlayerLevelReward failed!"));
  const CGGeneralRewards& share = m_rewards.GetRewardById(4)->m_entries[0].m_rewards;
  // The XML asked for a tradeable card with trade='1', but loading the rules locks cards. Pool
  // draws keep their default.
  EXPECT_FALSE(share.GetReward(0).m_card.m_tradeable);
  EXPECT_TRUE(share.GetReward(1).m_poolreward.m_tradeable);
  EXPECT_EQ(m_rewards.GetRewardByType(CGReward::E_SHARE), m_rewards.GetRewardById(4));
  EXPECT_EQ(m_rewards.GetRewardByType(CGReward::E_DAILY_LOGIN), nullptr);
  EXPECT_FALSE(m_rewards.Load("Missing.xml"));
  // A failed load leaves no rules behind, so the earlier ones are gone too.
  EXPECT_EQ(m_rewards.GetRewardCount(), 0);
}

}  // namespace
