#include "ui/scene/CGDefaultErrorDisplay.h"

#include <gtest/gtest.h>

#include "common/CGDateTime.h"
#include "common/GameClock.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/PackageMessageReturn.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/director/Director.h"
#include "support/ScreenTest.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/LoginScene.h"

namespace {

class DefaultErrorDisplayTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameClock::setFixed(1700000000);
    CGCommonConfig::Create();
    base() = CGPlayerBaseInfo();
    runRootScene();
  }
  void TearDown() override {
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }
  static CGPlayerBaseInfo& base() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }
  void show(int code) {
    PackageMessageReturn reply;
    reply.m_iReturnCode = code;
    rootScene()->DefaultProcessMessage(&reply);
  }
};

TEST_F(DefaultErrorDisplayTest, CodesAndPlayerStateChooseTheText) {
  const CGDateTime today = CGDateTime::getCurrentServerDatetime();
  CGDateTime yesterday;
  yesterday.SetTime_t(CGDateTime::getCurrentServerTime() - 86400);
  struct Case {
    int code;
    int ginseng;
    int recoveredToday;
    CGDateTime recoveryDay;
    std::string text;
    bool yesNo;
  };
  const Case cases[] = {
      {70, 0, 0, today, "Not enough gold.", false},
      {110, 0, 0, today, "Unexpected Error 110", false},
      {-1, 0, 0, today, "Unexpected Error -1", false},
      {64, 4, 2, today, "Use one of your 4 ginsengs to recover action points?", true},
      {64, 0, 2, today,
       "Recovery 3 today costs " + std::to_string(CGCommonConfig::GetAPRecoverCost(2)) +
           " gems and gives 50 action points. Recover?",
       true},
      {64, 0, 2, yesterday,
       "Recovery 1 today costs " + std::to_string(CGCommonConfig::GetAPRecoverCost(0)) +
           " gems and gives 50 action points. Recover?",
       true},
      {83, 0, 0, today, "The day has changed. The game will restart.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    base().m_ginseng = c.ginseng;
    base().m_APTodayRecoverCount = c.recoveredToday;
    base().m_APExtraTime = c.recoveryDay;
    show(c.code);
    waitForBox();
    EXPECT_EQ(shownBoxText(), c.text);
    EXPECT_EQ(rootScene()->GetLastErrorCode(), c.code);
    EXPECT_EQ(shownBox()->GetYesButton()->isVisible(), c.yesNo);
    if (c.yesNo) {
      tapNode(shownBox()->GetNoButton());
    } else {
      tap({10, 10});
    }
    waitForBoxesClosed();
  }
  EXPECT_FALSE(zivo::Director::getInstance()->hasEnded()) << "confirming these changes nothing";
}

TEST_F(DefaultErrorDisplayTest, EachQueuedErrorIsConfirmedWithItsOwnCode) {
  show(70);
  show(1);  // E_ERROR: its confirmation ends the game
  waitForBox();
  EXPECT_EQ(shownBoxText(), "Not enough gold.");
  tap({10, 10});
  waitForBox();
  EXPECT_FALSE(zivo::Director::getInstance()->hasEnded()) << "the first box acts on 70, not on the last code";
  tap({10, 10});
  step();
  EXPECT_TRUE(zivo::Director::getInstance()->hasEnded());
}

}  // namespace
