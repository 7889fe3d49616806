#include "account/hub/MainBGLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "account/hub/CGNoticeQueue.h"
#include "common/CGDateTime.h"
#include "core/message/AccountMessages.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "tests/account/HubScreenTest.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/text/TextString.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/CLabelRichTextChild.h"

namespace {

using hubtest::base;
using hubtest::model;
using testsupport::dateAt;

std::string Text(zivo::Node* node) {
  if (auto* atlas = dynamic_cast<zivo::LabelAtlas*>(node)) return atlas->getString();
  if (auto* font = dynamic_cast<zivo::LabelBMFont*>(node)) return font->getString();
  if (auto* system = dynamic_cast<zivo::LabelTTF*>(node)) return system->getString();
  return "<no label>";
}

// The runs of a rich text one after the other.
std::string RichText(CLabelRichText* text) {
  std::string all;
  if (!text) return "<none>";
  for (zivo::Node* child : text->getChildren()) {
    if (auto* run = dynamic_cast<CLabelRichTextChild*>(child)) all += run->getString();
  }
  return all;
}

float BarWidth(zivo::Node* bar) { return static_cast<zivo::Sprite*>(bar)->getTextureRect().size.width; }

CGNoticeData Notice(int type, const char* time, const char* text, const char* player = "Ann") {
  CGNoticeData notice;
  notice.m_type = type;
  notice.m_noticeTime = dateAt(time);
  notice.m_param2 = text;
  notice.m_playerName = player;
  notice.m_card.MakeInfo(1, 10, 3);
  return notice;
}

class MainBGLayerTest : public hubtest::HubScreenTest {
 protected:
  // The frame on the stage around the home screen, with AP and PP that do not regenerate by themselves.
  void EnterHome(int ap, int pp, int vip = 0) {
    base().m_AP = static_cast<short>(ap);
    base().m_PP = pp;
    base().m_vip = vip;
    base().m_APTime = base().m_PPTime = CGDateTime::getCurrentServerDatetime();
    Enter(MainLayer::kScreenId);
  }
  std::string Label(const char* name) { return Text(named(name)); }
};

// Shown AP and PP: the real values at once on the first step, then one point a frame towards the player's
// values; the label reads AP with two digits at least; the bars show the share of the VIP level's limit, at
// most full.
TEST_F(MainBGLayerTest, ShownEnergyRollsOneStepAFrameUnderTheVipLimits) {
  struct Case {
    int vip, ap, pp;
    const char *apText, *ppText, *maxAP, *maxPP;
    float apBar, ppBar;
  } cases[] = {
      {0, 5, 5, "05", "5", "100", "10", 127 * 0.05f, 97 * 0.5f},
      {0, 150, 12, "150", "12", "100", "10", 127, 97},
      {1, 55, 0, "55", "0", "110", "11", 127 * 0.5f, 0},
  };
  EnterHome(cases[0].ap, cases[0].pp, cases[0].vip);
  EXPECT_EQ(frame()->GetShownAP(), cases[0].ap) << "the first step takes the value at once";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apText);
    EnterHome(c.ap, c.pp, c.vip);
    rootScene()->UpdateMainBG();
    step(150);
    EXPECT_EQ(frame()->GetShownAP(), c.ap);
    EXPECT_EQ(Label("apLabel"), c.apText);
    EXPECT_EQ(Label("ppLabel"), c.ppText);
    EXPECT_EQ(Label("maxAPLabel"), c.maxAP);
    EXPECT_EQ(Label("maxPPLabel"), c.maxPP);
    EXPECT_FLOAT_EQ(BarWidth(named("apBar")), c.apBar);
    EXPECT_FLOAT_EQ(BarWidth(named("ppBar")), c.ppBar);
  }

  base().m_AP = 58;
  base().m_PP = 0;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 4; ++frame) {
    step();
    shown.push_back(Label("apLabel"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"56", "57", "58", "58"}));
}

// Every second AP and PP regenerate from their timers (one AP per 480 s, one PP per hour) up to the limits of
// the VIP level, and the bars roll up to them.
TEST_F(MainBGLayerTest, RegenerationStopsAtTheVipLevelsLimit) {
  struct Case {
    int vip, ap, apSecondsAgo, pp, ppSecondsAgo, ap2, pp2;
  } cases[] = {
      {0, 90, 480 * 3 + 10, 9, 3600 * 5, 93, 10},
      {0, 98, 480 * 5, 10, 3600, 100, 10},
      {1, 108, 480 * 5, 9, 3600 * 5, 110, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ap);
    EnterHome(c.ap, c.pp, c.vip);
    const long long now = CGDateTime::getCurrentServerTime();
    base().m_APTime.SetTime_t(now - c.apSecondsAgo);
    base().m_PPTime.SetTime_t(now - c.ppSecondsAgo);
    stepSeconds(1.1);
    EXPECT_EQ(base().m_AP, c.ap2);
    EXPECT_EQ(base().m_PP, c.pp2);
    step(20);
    EXPECT_EQ(frame()->GetShownAP(), c.ap2);
    EXPECT_EQ(frame()->GetShownPP(), c.pp2);
  }
}

// Unread mails, new lineup slots and new campaigns: no badge at 0, the number up to 9, "N" from 10.
TEST_F(MainBGLayerTest, BadgesShowTheCountUpToNineAndNFromTen) {
  EnterHome(10, 1);
  struct Case {
    int count;
    const char* text;  // null: no badge
  } cases[] = {{0, nullptr}, {1, "1"}, {9, "9"}, {10, "N"}, {12, "N"}, {0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    model()->m_playerInfo.m_mailInfo.m_mailUnreadCount = c.count;
    model()->m_oldSlotNum = base().m_slot - c.count;
    model()->m_newBattleFieldCount = c.count;
    model()->m_newCampaignCount = 0;
    rootScene()->UpdateMainBG();
    rootScene()->UpdateNum(1);
    for (const char* badge : {"mailBadge", "lineupBadge", "campaignBadge"}) {
      zivo::Node* node = named(badge);
      if (!c.text) {
        EXPECT_TRUE(node == nullptr || !node->isVisible()) << badge;
        continue;
      }
      ASSERT_NE(node, nullptr) << badge;
      EXPECT_TRUE(node->isVisible()) << badge;
      EXPECT_EQ(Text(node->getChildByName("badgeNumber")), c.text) << badge;
    }
  }
}

// The recovery buttons offer what fits: nothing when full, a potion when the player has one, else the paid
// recovery with today's count (a count of another day starts again) and its doubling price.
TEST_F(MainBGLayerTest, RecoveryButtonsOfferPotionOrPaidRecovery) {
  EnterHome(10, 2);
  const CGDateTime today = CGDateTime::getCurrentServerDatetime();
  const CGDateTime yesterday = dateAt("2014-3-6-12-0-0");
  struct Case {
    const char* button;
    int ap, pp, potions, todayCount;
    CGDateTime countDay;
    std::string box;
  } cases[] = {
      {"apButton", 100, 2, 0, 0, today, "Your action points are full."},
      {"apButton", 10, 2, 3, 0, today, "You have 3 ginsengs. Use one to recover action points?"},
      {"apButton", 10, 2, 0, 2, today,
       "Recovery 3 today costs 800 gems and fills 50 action points. Recover?"},
      {"apButton", 10, 2, 0, 2, yesterday,
       "Recovery 1 today costs 200 gems and fills 50 action points. Recover?"},
      {"ppButton", 10, 10, 0, 0, today, "Your challenge points are full."},
      {"ppButton", 10, 2, 4, 0, today, "You have 4 ganodermas. Use one to recover 3 challenge points?"},
      {"ppButton", 10, 2, 0, 5, today,
       "Recovery 6 today costs 200 gems and fills 6 challenge points. Recover?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    base().m_AP = static_cast<short>(c.ap);
    base().m_PP = c.pp;
    base().m_ginseng = base().m_ganoderma = c.potions;
    base().m_APTodayRecoverCount = base().m_PPTodayRecoverCount = c.todayCount;
    base().m_APExtraTime = base().m_PPExtraTime = c.countDay;
    touchDown(worldCentre(named(c.button)));
    touchUp(worldCentre(named(c.button)));
    waitForBox();
    EXPECT_EQ(shownBoxText(), c.box);
    AnswerBox(false);
    waitForBoxesClosed();
  }
}

// Yes on the paid offer sends the recovery: the stand-in server takes the day's price and adds 50 AP; the
// frame rolls up to the new value.
TEST_F(MainBGLayerTest, PaidRecoveryFromTheServerRollsTheBarUp) {
  CGPlayerBaseInfo& onServer =
      server().server().Game().World().FindPlayer(base().m_playerId)->m_info.m_baseInfo;
  onServer.m_AP = 10;
  onServer.m_money = base().m_money = 0;
  onServer.m_ginseng = base().m_ginseng = 0;
  EnterHome(10, 2);
  touchDown(worldCentre(named("apButton")));
  AnswerBox(true);
  ASSERT_TRUE(stepUntil([&] { return shownBox() != nullptr && !WebClient::GetInstance()->IsSending(); }));
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_NOT_ENOUGH_MONEY_TO_RECOVER"));
  AnswerBox(true);
  waitForBoxesClosed();

  onServer.m_money = base().m_money = 1000;
  touchDown(worldCentre(named("apButton")));
  AnswerBox(true);
  ASSERT_TRUE(stepUntil([&] { return base().m_AP >= 60; }));
  EXPECT_EQ(base().m_AP, 60);
  EXPECT_EQ(base().m_money, 800);
  EXPECT_EQ(base().m_APTodayRecoverCount, 1);
  step(60);
  EXPECT_EQ(Label("apLabel"), "60");
}

// The first second on the stage polls the notices, before any main request; the server's welcome notice is
// then the first text of the ticker.
TEST_F(MainBGLayerTest, FirstSecondPollsTheNoticesAndTheTickerShowsThem) {
  EnterHome(10, 2);
  EXPECT_TRUE(frame()->IsNoticePollArmed());
  ASSERT_TRUE(stepUntil([&] { return !frame()->IsNoticePollArmed(); }));
  EXPECT_EQ(frame()->GetNoticePollCounter(), 0);
  ASSERT_TRUE(stepUntil([&] { return frame()->GetNotices().HasNextNotice(); }));
  frame()->UpdateTips();
  EXPECT_NE(RichText(frame()->GetTipLabel()).find("Welcome"), std::string::npos)
      << RichText(frame()->GetTipLabel());
}

// The ticker shows the held notice first, a system notice ahead of card notices that came before it, then
// gameplay tips once the queue is empty; the time of the last notice shown survives a restart.
TEST_F(MainBGLayerTest, TickerShowsSystemNoticesFirstThenCardNoticesThenTips) {
  EnterHome(10, 2);
  PackageMessageReturnGetNotice reply;
  reply.m_notices = {Notice(CGNoticeData::ENT_GET_CARD_FROM_MOENY, "2014-3-7-10-0-0", ""),
                     Notice(CGNoticeData::ENT_GET_CARD_FROM_MOENY, "2014-3-7-10-0-0", "", "Twin"),
                     Notice(CGNoticeData::ENT_SYSTEM, "2014-3-7-10-5-0", "Server restarts at noon"),
                     Notice(CGNoticeData::ENT_DAILYRANK_TOP10, "2014-3-7-10-10-0", "", "Bo")};
  reply.m_notices.back().m_param = 3;
  frame()->onWebNoticeReturn(&reply);

  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    frame()->UpdateTips();
    shown.push_back(RichText(frame()->GetTipLabel()));
  }
  EXPECT_EQ(shown[0], "Server restarts at noon");
  EXPECT_NE(shown[1].find("Ann"), std::string::npos) << shown[1];
  EXPECT_EQ(shown[1].find("Twin"), std::string::npos) << shown[1];
  EXPECT_EQ(shown[2], "Bo is now number 3 of the daily rank!");
  EXPECT_FALSE(shown[3].empty());
  EXPECT_EQ(shown[3].find("Bo"), std::string::npos) << "a tip after the notices: " << shown[3];
  EXPECT_EQ(zivo::UserDefault::getInstance()->getStringForKey(CGNoticeQueue::kLastTimeKey),
            "2014-03-07-10-10-00");

  // A later run reads the time back: notices not newer are not shown again.
  CGNoticeQueue restarted;
  restarted.LoadLastTime();
  restarted.Merge({Notice(CGNoticeData::ENT_SYSTEM, "2014-3-7-10-10-0", "old"),
                   Notice(CGNoticeData::ENT_SYSTEM, "2014-3-7-10-11-0", "new")});
  ASSERT_TRUE(restarted.HasNextNotice());
  EXPECT_EQ(restarted.GetNextNotice().m_param2, "new");
  EXPECT_TRUE(restarted.GetQueue().empty());
}

// The last notice shown is saved once: a ticker with nothing new to show asks for the next notice on every
// frame, and that writes the settings file no more.
TEST_F(MainBGLayerTest, TheLastNoticeTimeIsWrittenOnlyWhenItChanges) {
  CGNoticeQueue notices;
  notices.Merge({Notice(CGNoticeData::ENT_SYSTEM, "2014-3-7-10-0-0", "once")});
  ASSERT_TRUE(notices.HasNextNotice());
  notices.ClearHeld();
  notices.NextNotice();
  const std::string file = zivo::UserDefault::getInstance()->getFilePath();
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  for (int i = 0; i < 3; ++i) notices.NextNotice();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(zivo::UserDefault::getInstance()->getStringForKey(CGNoticeQueue::kLastTimeKey),
            "2014-03-07-10-00-00");
}

// The label scrolls one point a frame from x 596 and is as wide as 12 points a byte above 80 bytes, else
// 1024; a ticker link of a card opens its detail above the frame.
TEST_F(MainBGLayerTest, TickerLabelScrollsAndItsCardLinkOpensTheCard) {
  EnterHome(10, 2);
  frame()->SetTip(std::string(81, 'a'));
  EXPECT_EQ(frame()->GetTipEndX(), -973) << "two lines in a label 972 wide";
  frame()->SetTip(std::string(80, 'a'));
  EXPECT_EQ(frame()->GetTipEndX(), -961) << "one line of 960 points in a label 1024 wide";
  step(5);
  EXPECT_FLOAT_EQ(frame()->GetTipX(), 591);
  EXPECT_FLOAT_EQ(frame()->GetTipLabel()->getPositionX(), 591);

  for (const char* bad : {"", "0", "-10", "12x"}) {
    EXPECT_FALSE(frame()->onClickTips(const_cast<char*>(bad))) << bad;
  }
  EXPECT_FALSE(frame()->onClickTips(nullptr));
  EXPECT_EQ(frame()->GetCardDetail(), nullptr);
  char link[] = "10010030";  // card 1, level 1, stars 3, not tradeable
  EXPECT_TRUE(frame()->onClickTips(link));
  ASSERT_NE(frame()->GetCardDetail(), nullptr);
  EXPECT_EQ(frame()->GetCardDetail()->getParent(), rootScene());
  frame()->onCardDetailCallBack(nullptr);
  EXPECT_EQ(frame()->GetCardDetail(), nullptr);
}

// The bottom bar and the top-bar buttons lead to their screens; the lineup button also drops its badge.
TEST_F(MainBGLayerTest, BarButtonsEnterTheirScreens) {
  RegisterFakes<5, 21, 34, 48, 62, 73>();
  EnterHome(10, 2);
  struct Case {
    const char* button;
    int screen;
  } cases[] = {{"lineupButton", 21}, {"homeButton", 4},  {"campaignButton", 5}, {"shopButton", 73},
               {"menuButton", 48},   {"mailButton", 34}, {"payButton", 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Enter(MainLayer::kScreenId);
    model()->m_refreshMails = false;
    tapNamed(c.button);
    step(3);
    EXPECT_EQ(rootScene()->GetCurrentLayer(), c.screen);
    EXPECT_EQ(model()->m_refreshMails, c.screen == 34);
  }
}

}  // namespace
