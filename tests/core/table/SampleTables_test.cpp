// The sample tables of resources/ load whole and fit the sample cards.
#include <gtest/gtest.h>

#include "cardbattle/data/CardBaseInfo.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/table/CGBagConfig.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGPlayerRandomName.h"
#include "core/table/CGVipManager.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// The card definitions are global state loaded once for the whole suite and released after its
// last test. m_log belongs to each test object, so it captures only the messages of the running
// test.
class SampleTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cardbattle::CardBaseInfo::LoadXml(testsupport::resourcePath("CardBaseInfo.xml"));
  }
  static void TearDownTestSuite() { cardbattle::CardBaseInfo::Release(); }
  static std::string path(const char* name) { return testsupport::resourcePath(name); }

  // Every card of every bundle has a definition.
  static void expectKnownCards(const CGGeneralRewards& rewards, const std::string& where) {
    for (const CGGeneralRewardInfo& item : rewards.m_rewards) {
      // Only card rewards carry a card id to look up; other kinds are passed over. The where text
      // names the owner of a bad entry in the failure message.
      if (item.m_type == CGGeneralRewardInfo::E_CARD) {
        EXPECT_NE(cardbattle::CardBaseInfo::GetCardBaseInfo(item.m_card.m_id), nullptr) << where;
      }
    }
  }
  // This overload serves plain card lists, where every entry is a card and no type has to be
  // checked.
  static void expectKnownCards(const std::vector<CGCardLevelInfo>& cards, const std::string& where) {
    for (const CGCardLevelInfo& card : cards) {
      EXPECT_NE(cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_id), nullptr) << where;
    }
  }

  testsupport::LogCapture m_log;
};

TEST_F(SampleTablesTest, LevelsCampaignsAndEvents) {
  CGLevelInfoManager levels;
  ASSERT_EQ(levels.Load(path("LevelInfo.xml")), 1);
  ASSERT_GE(levels.GetBattleFields().size(), 3u);
  for (const auto& field : levels.GetBattleFields()) {
    EXPECT_GE(field.second.m_levels.size(), 3u);
    ASSERT_NE(field.second.m_campaign, nullptr);
    for (const CGLevelInfo* level : field.second.m_levels) {
      // Every level needs exactly three difficulties, so a sample level with fewer stops the test
      // and prints its id.
      ASSERT_EQ(level->m_difficulties.size(), 3u) << level->m_id;
      for (const CGLevelDifficulty& difficulty : level->m_difficulties) {
        expectKnownCards(difficulty.m_battle.m_cards, level->m_name);
        // The reward is optional, and it must be present before it is dereferenced in the next
        // check.
        ASSERT_TRUE(difficulty.m_reward.has_value());
        expectKnownCards(*difficulty.m_reward, level->m_name);
      }
    }
  }
  for (const auto& campaign : levels.GetCampaigns()) {
    EXPECT_FALSE(campaign.second.m_floors.empty());
    for (const CGCampaignFloor& floor : campaign.second.m_floors) {
      expectKnownCards(floor.m_cards, campaign.second.m_name);
      expectKnownCards(*floor.m_reward, campaign.second.m_name);
    }
  }
  ASSERT_FALSE(levels.GetWorkdayEvents().empty());
  for (const auto& event : levels.GetWorkdayEvents()) {
    // An event without times could never be current, and one without campaigns would offer nothing
    // to play.
    EXPECT_FALSE(event.second.m_times.IsEmpty());
    EXPECT_FALSE(event.second.m_campaigns.empty());
  }
  // 8 March 2014 is a Saturday, and the sample table must have an event open at noon on that day.
  // The clock is fixed so that the result does not depend on when the test runs.
  testsupport::FixedGameClock saturday("2014-3-8-12-0-0");
  EXPECT_NE(levels.GetCurrentWorkdayEventInfo(), nullptr);
}

TEST_F(SampleTablesTest, EveryRewardRule) {
  CGRewardManager rewards;
  ASSERT_TRUE(rewards.Load(path("Rewards.xml")));
  EXPECT_EQ(rewards.GetRewardCount(), 18);
  // These are 18 types, 0 to 16 and 100, matching the count above. A rule added to the sample file
  // must be entered in both places.
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100}) {
    const CGReward* rule = rewards.GetRewardByType(type);
    ASSERT_NE(rule, nullptr) << type;
    for (const CGRewardInfo& entry : rule->m_entries) {
      // Each entry must hand out something; an empty bundle would pass the card check unnoticed.
      EXPECT_GT(entry.GetRewardCount(), 0) << type;
      expectKnownCards(entry.m_rewards, rule->m_title);
    }
  }
  EXPECT_FALSE(m_log.contains("failed"));
}

TEST_F(SampleTablesTest, RanksBossesBagLevelsVipAndNames) {
  CGDailyRankConfig daily;
  ASSERT_EQ(daily.Load(path("DailyRank.xml")), 1);
  EXPECT_GE(daily.m_templates.size(), 2u);
  // CalcReward fills m_reward, so it has to succeed before the ranks are read.
  ASSERT_TRUE(daily.CalcReward(100));
  EXPECT_GT(daily.m_reward.GetMaxRewardRank(), 1);

  CGBossEventInfoManager events;
  CGBossShowInfoManager shows;
  ASSERT_EQ(events.Load(path("SpecialBossLevelInfo.xml")), 1);
  // Both managers read the same file: one takes the events, the other the bosses that the events
  // refer to by id.
  ASSERT_EQ(shows.Load(path("SpecialBossLevelInfo.xml")), 1);
  ASSERT_GE(events.GetEventCount(), 2);
  for (int i = 0; i < events.GetEventCount(); ++i) {
    const CGBossEventInfo* event = events.GetEvent(i);
    EXPECT_FALSE(event->m_bossLevels.empty());
    EXPECT_FALSE(event->m_rankRewardTemplates.empty());
    for (const BossEventInfo& appearance : event->m_bossLevels) {
      CGBossShowInfo show;
      // Every boss id used by an event must resolve to a boss entry, and show is filled only by
      // that lookup, so the test stops if it fails.
      ASSERT_TRUE(shows.GetBossShowInfo(appearance.m_bossInfoId, show)) << appearance.m_bossInfoId;
      for (const cardbattle::CardInfo& card : show.m_battlePlayerInfo.m_vectorCardInfo) {
        EXPECT_NE(cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID), nullptr);
      }
    }
  }

  CGBagConfig bag;
  ASSERT_EQ(bag.Load(path("Bag.xml")), 1);
  CGBagConfig::SBagCost step;
  EXPECT_TRUE(bag.GetNextCost(0, step));
  CGPlayerExpConfig exp;
  ASSERT_EQ(exp.Load(path("ExpConfig.xml")), 1);
  // Levels are counted by rows, so the sample file needs at least 31 of them.
  EXPECT_GT(exp.GetMaxLevel(), 30);
  CGVipManager vip;
  ASSERT_EQ(vip.Load(path("VipReward.xml")), 1);
  EXPECT_GT(vip.getVipLevelByPay(1000000), 1);
  EXPECT_FALSE(m_log.contains("failed"));

  CGPlayerRandomName names;
  // Load takes no path, so the file reader is swapped for one that looks up the fixed names in the
  // resources folder.
  GameCommon::FileReader previous = GameCommon::SetFileReader([](const std::string& name, std::string& data) {
    return GameCommon::ReadFileFromDisk(testsupport::resourcePath(name), data);
  });
  names.Load();
  // The reader is global, so the previous one is put back before any ASSERT can leave the test
  // early.
  GameCommon::SetFileReader(previous);
  ASSERT_FALSE(names.m_surnames.empty());
  // EF is the first byte of the UTF-8 byte order mark, which must not stick to the first name.
  EXPECT_EQ(names.m_surnames.front().find('\xEF'), std::string::npos);
  // The last name would keep a carriage return if lines ending in CR LF were split at the line
  // feed alone.
  EXPECT_EQ(names.m_maleNames.back().find('\r'), std::string::npos);
  // A non-empty result needs both the surname and the female list, so it shows that the female
  // file was loaded too.
  EXPECT_FALSE(names.GetRandomFemaleName().empty());
}

}  // namespace
