/*
 * Checks how the root scene reacts to a return code that no request handler deals with: which text
 * the message box shows, and what happens once the player confirms it. Most tests hand a reply
 * carrying only a code to the scene; one lets a local server refuse a real request. The text
 * depends on the code and, for some codes, on the player's items, today's recoveries and the
 * configuration, so that state is set before the code is shown. Confirming may leave the player
 * where they are, change the screen, call into Java or end the game.
 */
#include "ui/scene/CGDefaultErrorDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "common/GameClock.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ResultCode.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace {

class DefaultErrorDisplayTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The clock stands still, so the "today" of a table and the "today" the scene sees are the
    // same day however long the test runs.
    GameClock::setFixed(1700000000);
    CGCommonConfig::Create();
    // The player data belongs to a shared instance, so every test starts it from its defaults.
    base() = CGPlayerBaseInfo();
    runRootScene();
  }
  void TearDown() override {
    // The Java recorder is local to the test that installs it, so its address must not stay behind
    // for the next one.
    zivo::JniHelper::setJavaCaller(nullptr);
    AccessPlatForm::loginType = 0;
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }
  static CGPlayerBaseInfo& base() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }
  // The reply carries nothing but the code, so the text can only come from that code and from the
  // state set before.
  void show(int code) {
    PackageMessageReturn reply;
    reply.m_iReturnCode = code;
    rootScene()->DefaultProcessMessage(&reply);
  }
};

TEST_F(DefaultErrorDisplayTest, CodesAndPlayerStateChooseTheText) {
  const CGDateTime today = CGDateTime::getCurrentServerDatetime();
  CGDateTime yesterday;
  // 86400 seconds are one day, so this recovery day is just past and its count must no longer
  // apply.
  yesterday.SetTime_t(CGDateTime::getCurrentServerTime() - 86400);
  struct Case {
    int code;
    int ginseng;
    int recoveredToday;
    CGDateTime recoveryDay;
    std::string text;
    bool yesNo;
  };
  // For code 64 the player's ginsengs come first, and only without them is a price offered. Two
  // recoveries dated today make the next one number 3, priced with index 2; the same two dated
  // yesterday have lapsed, which gives number 1 and index 0. Codes without a text of their own,
  // also negative ones, show their number.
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
      // Declines, so that no case spends anything or changes the state the next one sets up.
      tapNode(shownBox()->GetNoButton());
    } else {
      tap({10, 10});
    }
    // The box must be gone before the next code is shown, or waitForBox would find the old one and
    // its text would be compared.
    waitForBoxesClosed();
  }
  EXPECT_FALSE(zivo::Director::getInstance()->hasEnded()) << "confirming these changes nothing";
}

// The game server refuses with a bare reply (protocol code 1) whatever the request's class.
TEST_F(DefaultErrorDisplayTest, AServersBareRefusalShowsItsOwnText) {
  testsupport::LoopbackServer loopback(testsupport::scratchDir("refusal-updates"));
  DevFaults refusal;
  refusal.count = 1;
  refusal.refuseCode = ResultCode::E_NOT_ENOUGH_GOLD;
  loopback.server().SetFaults(refusal);
  // Counts the replies that reach the sender. It must stay at 0, because a refusal goes to the
  // default display and not to the handler given with the request.
  struct Sender : zivo::Ref {
    int replies = 0;
    bool onReply(PackageMessageReturn*) {
      ++replies;
      return true;
    }
  };
  zivo::RefPtr<Sender> sender(new Sender());
  // Drops the reference the object was created with and leaves the RefPtr as its only owner.
  sender->release();
  PackageMessageGetRandomName request;
  ASSERT_TRUE(WebClient::GetInstance()->send(&request, sender.get(), &Sender::onReply));
  // The refusal travels over a real connection, so the number of frames until the box appears is
  // not fixed.
  ASSERT_TRUE(stepUntil([&] { return shownBox() != nullptr; }));
  waitForBox();
  EXPECT_EQ(shownBoxText(), "Not enough gold.");
  EXPECT_EQ(rootScene()->GetLastErrorCode(), ResultCode::E_NOT_ENOUGH_GOLD);
  EXPECT_EQ(sender->replies, 0);
  tap({10, 10});
  waitForBoxesClosed();
}

TEST_F(DefaultErrorDisplayTest, EachQueuedErrorIsConfirmedWithItsOwnCode) {
  // Both codes are queued before the first box is confirmed, so the scene's last code is already 1
  // by then. Acting on it would end the game one box too early.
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

// The confirmation of each box, from the home screen (4): where the player goes, what opens, whether the game
// ends.
TEST_F(DefaultErrorDisplayTest, ConfirmationsActByCode) {
  enum Answer { E_OK, E_YES, E_NO };
  fakes::resetAll();
  // Only the screens that the cases start from or land on are needed: 0, 4 and 62.
  CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
  CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
  CGScreenFactories::SetScreen(62, &fakes::makeFake<62>);
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  CGCommonConfig* config = CGCommonConfig::GetInstance();
  const CGDateTime today = CGDateTime::getCurrentServerDatetime();
  const std::string board = "openURL(" + CGUpdateFileListProcessor::GetBillboardURL(0) + ")";
  // The expected call is built with the same function the scene may use, so this check on the path
  // keeps a wrong address from matching itself.
  ASSERT_NE(board.find("/games/Zuvi/board.html"), std::string::npos);
  struct Case {
    int code;
    std::function<void()> state;
    std::string text;  // empty: not checked here
    Answer answer;
    int screen;
    std::vector<std::string> javaCalls;
    bool ended;
  };
  const auto none = [] {};
  // Codes 3, 5, 42, 43, 82 and 83 lead to screen 0, while 70 leaves the player on 4. Codes 49 and
  // 89 ask about recharging: a yes goes to screen 62 and a no stays. The 89 text names the amount
  // when m_tradePayed is 30 but not when it is 1.
  const Case cases[] = {
      {3, none, "Please log in again.", E_OK, 0, {}, false},
      {5, none, "", E_OK, 0, {}, false},
      {42, none, "", E_OK, 0, {}, false},
      {43, none, "", E_OK, 0, {}, false},
      {82, none, "", E_OK, 0, {}, false},
      {83, none, "", E_OK, 0, {}, false},
      {70, none, "", E_OK, 4, {}, false},
      {49, none, "", E_YES, 62, {}, false},
      {49, none, "", E_NO, 4, {}, false},
      {89,
       [config] { config->m_tradePayed = 1; },
       "Only players who have recharged can trade. Recharge now?",
       E_YES,
       62,
       {},
       false},
      {89,
       [config] { config->m_tradePayed = 30; },
       "Only players who have recharged 30 gems can trade. Recharge now?",
       E_NO,
       4,
       {},
       false},
      {84,
       [config] {
         // With ganodermas in the bag the box offers one of them; both the 2 and the 20 in the
         // text come from here.
         base().m_ganoderma = 2;
         config->m_ganodermaRecoverPP = 20;
       },
       "Use one of your 2 ganodermas to recover 20 challenge points?",
       E_NO,
       4,
       {},
       false},
      {84,
       [today] {
         // With none left the box offers a paid recovery: one already made today makes this number
         // 2, priced with index 1.
         base().m_ganoderma = 0;
         base().m_PPTodayRecoverCount = 1;
         base().m_PPExtraTime = today;
       },
       "Recovery 2 today costs " + std::to_string(CGCommonConfig::GetPPRecoverCost(1)) +
           " gems and gives 6 challenge points. Recover?",
       E_NO,
       4,
       {},
       false},
      // The game's own channel opens the notice board and stays; a store's channel ends the game (last: the
      // scene goes with it).
      {2, [] { AccessPlatForm::loginType = 0; }, "", E_OK, 4, {board}, false},
      {2, [] { AccessPlatForm::loginType = 3; }, "", E_OK, 4, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Earlier cases may have moved to screen 0 or 62, so each one starts again from 4.
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    ASSERT_EQ(rootScene()->GetCurrentLayer(), 4);
    // Cleared after the screen change, so that only calls made by the box and its confirmation are
    // compared.
    java.clear();
    c.state();
    show(c.code);
    waitForBox();
    if (!c.text.empty()) {
      EXPECT_EQ(shownBoxText(), c.text);
    }
    if (c.answer == E_OK) {
      tap({10, 10});
    } else {
      tapNode(c.answer == E_YES ? shownBox()->GetYesButton() : shownBox()->GetNoButton());
    }
    step();
    if (c.ended) {
      EXPECT_TRUE(zivo::Director::getInstance()->hasEnded());
      // Once the game has ended there is no screen left to check, which is why the ending case has
      // to stay last in the table.
      break;
    }
    ASSERT_FALSE(zivo::Director::getInstance()->hasEnded());
    waitForBoxesClosed();
    step(3);
    EXPECT_EQ(rootScene()->GetCurrentLayer(), c.screen);
    EXPECT_EQ(java.describedCalls(), c.javaCalls);
  }
}

}  // namespace
