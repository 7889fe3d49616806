#include "account/home/MainLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "account/home/CGActivityStatusText.h"
#include "account/home/CGCardRing.h"
#include "account/reward/CGLoginRewardLayer.h"
#include "core/activity/CGActivityInfo.h"
#include "core/activity/CGActivityPlayerInfo.h"
#include "core/event/CGSpecialLevelShow.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "support/FixedGameClock.h"
#include "tests/account/HubScreenTest.h"
#include "ui/widget/CGNumberBadge.h"
#include "ui/widget/CardSprite.h"

namespace {

using hubtest::base;
using hubtest::model;
using testsupport::dateAt;

// The ring: 1 to 3 cards stand still with the strongest in the middle (or on the left of two), bigger than
// the others; from 4 cards on the offset decides, the card in the middle is 1.2666 times, one at the
// edge 1.0.
TEST(CGCardRingTest, PlacesForFixedCountsAndTheRing) {
  struct Case {
    int count;
    float offset;
    std::vector<CGCardRing::Place> places;
  } cases[] = {
      {0, 0, {}},
      {1, 0, {{true, 320, 1 + 320 / 1200.0f}}},
      {2, 0, {{true, 185, 1 + 185 / 1200.0f}, {true, 455, 1 + 185 / 1200.0f}}},
      {3,
       0,
       {{true, 320, 1 + 320 / 1200.0f}, {true, 534, 1 + 106 / 1200.0f}, {true, 106, 1 + 106 / 1200.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const CGCardRing ring(c.count);
    EXPECT_EQ(ring.StartOffset(), 0);
    const auto places = ring.Places(c.offset);
    ASSERT_EQ(places.size(), c.places.size());
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].visible, c.places[i].visible) << i;
      EXPECT_FLOAT_EQ(places[i].x, c.places[i].x) << i;
      EXPECT_FLOAT_EQ(places[i].factor, c.places[i].factor) << i;
    }
  }

  // 15 cards: a ring of 3210 points; the start puts card 0 in the middle of the screen.
  const CGCardRing ring(15);
  EXPECT_EQ(ring.GetCycleWidth(), 3210);
  const float start = ring.StartOffset();
  EXPECT_EQ(start, 3210 * std::trunc(-500000.0f / 3210) + 320);
  EXPECT_FALSE(CGCardRing::IsPausePoint(start));
  EXPECT_TRUE(CGCardRing::IsPausePoint(start - 212)) << "the next stop, a card 2 points beside the middle";
  auto places = ring.Places(start);
  EXPECT_FLOAT_EQ(places[0].x + start, 320);
  EXPECT_FLOAT_EQ(places[0].factor, 1 + 320 / 1200.0f);
  EXPECT_FLOAT_EQ(places[1].x + start, 534);
  EXPECT_FLOAT_EQ(places[14].x + start, 106) << "the last card wraps round to the left";
  EXPECT_FALSE(places[7].visible);
  // One whole turn later the screen looks the same.
  auto turned = ring.Places(start - 3210);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(turned[i].visible, places[i].visible) << i;
    if (places[i].visible) {
      EXPECT_FLOAT_EQ(turned[i].x + start - 3210, places[i].x + start) << i;
    }
  }
  EXPECT_TRUE(CGCardRing::IsPausePoint(start - 212 - 214));
}

// Activity lines: claim windows, running, over, and the two kinds of opening soon, with 172,799 s the last
// second that shows a countdown.
class CGActivityStatusTextTest : public testsupport::EngineTest {};

TEST_F(CGActivityStatusTextTest, StatusOfEachActivityState) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  const CGDateTime now = CGDateTime::getCurrentServerDatetime();
  auto dated = [&](long long startOffset, long long endOffset) {
    CGActivityInfo activity;
    activity.m_type = 2;
    activity.m_id = 9;
    CGActivityTime window;
    window.m_start = window.m_end = 100;  // a dated slot
    window.m_startDate.SetTime_t(now.GetTime_t() + startOffset);
    window.m_endDate.SetTime_t(now.GetTime_t() + endOffset);
    activity.m_times.push_back(window);
    return activity;
  };
  CGActivityPlayerInfo claims;
  EXPECT_EQ(CGActivityStatusText::Text(dated(-60, 3661), claims, now), "Ends in 01:01:01");
  EXPECT_EQ(CGActivityStatusText::Text(dated(-7200, -3600), claims, now), "Over");
  EXPECT_EQ(CGActivityStatusText::Text(dated(172800, 172900), claims, now), "Opening soon");
  EXPECT_EQ(CGActivityStatusText::Text(dated(172799, 172900), claims, now), "Opens in 47:59:59");

  CGActivityInfo repeating;
  repeating.m_type = CGActivityInfo::E_REPEATING;
  repeating.m_id = 4;
  EXPECT_EQ(CGActivityStatusText::Text(repeating, claims, now), "Collected") << "no record of the activity";
}

class MainLayerTest : public hubtest::HubScreenTest {
 protected:
  void GiveCards(int count) {
    model()->m_playerInfo.m_vectorCardsInfo.clear();
    for (int i = 0; i < count; ++i) {
      cardbattle::CardInfo card;
      card.MakeInfo(1 + i % 8, 1 + i, 1);
      card.m_CardUID = 1000 + i;
      model()->m_playerInfo.m_vectorCardsInfo[card.m_CardUID] = card;
    }
  }
};

// Every home button leads to its screen; the gated ones only from their level of "CommonConfig.xml" (else
// the level box), the event button to the workday events without a weekend event running.
TEST_F(MainLayerTest, HomeButtonsEnterTheirScreensFromTheirLevels) {
  RegisterFakes<39, 42, 53, 54, 55, 61, 63, 71, 75>();
  struct Case {
    const char* button;
    int level;
    int screen;  // -1: the level box
    const char* box;
  } cases[] = {
      {"bagButton", 1, 54, ""},
      {"enhanceButton", 1, 53, ""},
      {"strategyButton", 24, -1, "Opens at level 25."},
      {"strategyButton", 25, 55, ""},
      {"guideButton", 19, -1, "Opens at level 20."},
      {"guideButton", 20, 71, ""},
      {"dailyRankButton", 14, -1, "Opens at level 15."},
      {"dailyRankButton", 15, 63, ""},
      {"rewardButton", 1, 39, ""},
      {"eventButton", 14, -1, "Opens at level 15."},
      {"eventButton", 15, 75, ""},
      {"activityButton", 1, 61, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
    base().m_level = c.level;
    Enter(MainLayer::kScreenId);
    model()->m_resetRewardLayerOffset = model()->m_refreshBossPlayer = false;
    tapNamed(c.button);
    step(3);
    if (c.screen < 0) {
      waitForBox();
      EXPECT_EQ(shownBoxText(), c.box);
      AnswerBox(true);
      waitForBoxesClosed();
      EXPECT_EQ(rootScene()->GetCurrentLayer(), MainLayer::kScreenId);
      continue;
    }
    EXPECT_EQ(rootScene()->GetCurrentLayer(), c.screen);
    if (c.screen == 39) {
      EXPECT_TRUE(model()->m_resetRewardLayerOffset);
    }
    if (c.screen == 75) {
      EXPECT_TRUE(model()->m_refreshBossPlayer);
    }
  }
}

// A hub id whose screen is not built is ignored, as the root scene does with ids left to scripts.
TEST_F(MainLayerTest, ButtonOfAScreenNotBuiltStaysHome) {
  Enter(MainLayer::kScreenId);
  tapNamed("bagButton");
  step(3);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), MainLayer::kScreenId);
}

// The carousel: no card shows nothing; 3 cards stand still with the strongest in the middle; 20 cards show
// the 15 strongest in a ring that turns by itself after 3 s and pauses 3 s with a card in the middle.
TEST_F(MainLayerTest, CarouselShowsTheStrongestCardsAndTurnsWithPauses) {
  RegisterFakes<5>();
  GiveCards(0);
  Enter(MainLayer::kScreenId);
  EXPECT_TRUE(home()->GetShownCards().empty());
  EXPECT_EQ(home()->GetCardSprite(0), nullptr);

  GiveCards(3);
  Enter(5);
  Enter(MainLayer::kScreenId);
  ASSERT_EQ(home()->GetShownCards().size(), 3u);
  EXPECT_TRUE(MainLayer::CardGreater(home()->GetShownCards()[0], home()->GetShownCards()[1]) ||
              !MainLayer::CardGreater(home()->GetShownCards()[1], home()->GetShownCards()[0]));
  CardSprite* middle = home()->GetCardSprite(0);
  ASSERT_NE(middle, nullptr);
  EXPECT_FLOAT_EQ(middle->getPositionX(), 320);
  EXPECT_GT(middle->getScale(), home()->GetCardSprite(1)->getScale());
  stepSeconds(5);
  EXPECT_FLOAT_EQ(middle->getPositionX(), 320) << "fewer than 4 cards stay still";

  GiveCards(20);
  Enter(5);
  Enter(MainLayer::kScreenId);
  ASSERT_EQ(home()->GetShownCards().size(), 15u);
  EXPECT_EQ(home()->GetCycleWidth(), 3210);
  for (int i = 1; i < 15; ++i) {
    EXPECT_FALSE(MainLayer::CardGreater(home()->GetShownCards()[i], home()->GetShownCards()[i - 1])) << i;
  }
  zivo::ScrollView* carousel = home()->GetCarousel();
  const float start = CGCardRing(15).StartOffset();
  const float offset = carousel->getContentOffset().x;
  EXPECT_LT(offset, start);
  EXPECT_FLOAT_EQ(home()->GetCardSprite(0)->getPositionX() + offset, 320 + (offset - start))
      << "the strongest started in the middle";
  // It turns at once, one point a tick, and stops 3 s where (int)offset + 320 is a multiple of 214.
  ASSERT_TRUE(stepUntil([&] { return home()->GetPauseTime() > 0; }, 30));
  const float paused = carousel->getContentOffset().x;
  EXPECT_EQ(paused, start - 212);
  stepSeconds(2.9);
  EXPECT_EQ(carousel->getContentOffset().x, paused);
  stepSeconds(0.2);
  EXPECT_LT(carousel->getContentOffset().x, paused);
  // A finger on the carousel holds it, and it stays still 3 s after the finger goes.
  home()->onRewardLoginLayerClose(nullptr);
  step(30);
  const zivo::Vec2 finger(320, 500);
  touchDown(finger);
  step(2);
  const float held = carousel->getContentOffset().x;
  stepSeconds(1);
  EXPECT_EQ(carousel->getContentOffset().x, held);
  touchUp(finger);
  stepSeconds(2.9);
  EXPECT_EQ(carousel->getContentOffset().x, held);
  stepSeconds(0.3);
  EXPECT_LT(carousel->getContentOffset().x, held);
}

// Badges of claimable rewards; the login-reward pop-up once after login, and not while the tutorial runs.
TEST_F(MainLayerTest, LoginRewardShowsOnceAfterLoginAndNotDuringTheTutorial) {
  base().m_tutorial = 3;
  model()->m_bShowLoginRewardLayer = true;
  Enter(MainLayer::kScreenId);
  EXPECT_EQ(home()->GetLoginRewardLayer(), nullptr);
  EXPECT_TRUE(model()->m_bShowLoginRewardLayer);

  RegisterFakes<5>();
  Enter(5);
  base().m_tutorial = 100;
  Enter(MainLayer::kScreenId);
  CGLoginRewardLayer* popup = home()->GetLoginRewardLayer();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(model()->m_bShowLoginRewardLayer);
  tapNamed("okButton");
  step(30);
  EXPECT_EQ(home()->GetLoginRewardLayer(), nullptr);
  EXPECT_EQ(named("loginReward"), nullptr);

  Enter(5);
  Enter(MainLayer::kScreenId);
  EXPECT_EQ(home()->GetLoginRewardLayer(), nullptr) << "once a login";
}

// The event banner: the workday banner when no weekend event runs, and the weekday badge of the server day.
TEST_F(MainLayerTest, EventBannerAndWeekdayBadge) {
  Enter(MainLayer::kScreenId);
  EXPECT_TRUE(home()->IsEventWorkday());
  ASSERT_NE(named("eventBanner"), nullptr);
  EXPECT_NE(static_cast<zivo::Sprite*>(named("eventBanner"))->getFileName().find("event_temp.png"),
            std::string::npos);
  EXPECT_NE(static_cast<zivo::Sprite*>(named("weekdayBadge"))->getFileName().find("zhou5.png"),
            std::string::npos)
      << "a Friday";
}

// The rewards badge follows the count of rewards reached on every entry.
TEST_F(MainLayerTest, RewardsBadgeFollowsTheRewardsReached) {
  RegisterFakes<5>();
  auto badgeText = [&]() -> std::string {
    zivo::Node* badge = named("rewardBadge");
    if (!badge) return "<none>";
    return static_cast<zivo::LabelBMFont*>(badge->getChildByName("badgeNumber"))->getString();
  };
  base().m_level = 99;
  base().m_totalLogin = 90;
  Enter(MainLayer::kScreenId);
  const int many = model()->size_achievedReward();
  ASSERT_GE(many, 2) << "a strong player has reached rewards";
  EXPECT_EQ(badgeText(), CGNumberBadge::Text(many));

  base().m_level = 1;
  base().m_totalLogin = 0;
  Enter(5);
  Enter(MainLayer::kScreenId);
  const int few = model()->size_achievedReward();
  ASSERT_LT(few, many);
  EXPECT_EQ(badgeText(), few > 0 ? CGNumberBadge::Text(few) : "<none>");
}

// A weekend event open now (Friday 12:00 in a window from hour 100 to Saturday 00:00): its own banner, a
// countdown to its end that follows the clock, and the event button leads to the weekend PVP screen.
TEST_F(MainLayerTest, AnOpenWeekendEventShowsItsBannerAndCountdownAndLeadsToPvp) {
  RegisterFakes<42>();
  CGSpecialLevelClientInfo level;
  level.m_tip1 = "Weekend duel";
  level.m_startTime = 100;
  level.m_endTime = 120;
  level.m_type = 2;
  CGSpecialLevelShow* schedule = CGSpecialLevelShow::Create();
  schedule->m_specialLevels = {level};
  base().m_level = 15;
  Enter(MainLayer::kScreenId);
  EXPECT_FALSE(home()->IsEventWorkday());
  EXPECT_NE(static_cast<zivo::Sprite*>(named("eventBanner"))->getFileName().find("UI/Event/event2.png"),
            std::string::npos);
  auto* countdown = dynamic_cast<zivo::LabelTTF*>(named("eventCountdown"));
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->getString(), "12:00:00 left");
  GameClock::setFixed(dateAt("2014-3-7-23-59-30").GetTime_t());
  stepSeconds(1.1);
  EXPECT_EQ(countdown->getString(), "00:00:30 left");
  tapNamed("eventButton");
  step(3);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), 42);
  EXPECT_TRUE(model()->m_refreshPVPPlayer);
  schedule->m_specialLevels.clear();
}

}  // namespace
