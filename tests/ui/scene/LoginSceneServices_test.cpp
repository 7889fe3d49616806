/*
 * Covers the services the root scene offers to its screens: notices of new content, the purchase
 * poll, the bag check, the back key, the end of the game, and the pop-ups it owns. Fakes stand in
 * for the screens, the hub frame and the pop-ups, and record what is done to them. Much of the
 * state sits in shared instances such as the player model, the user configuration and the web
 * client, so set-up resets it and tear-down drops what is left. Where a poll must get no answer, a
 * silent listener takes the server's place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "core/config/CGUserConfig.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/ShopMessages.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "core/reward/CGRewardManager.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/UserDefault.h"
#include "support/ScreenTest.h"
#include "support/SilentListener.h"
#include "support/TestPaths.h"
#include "ui/FakeOverlays.h"
#include "ui/FakeScreens.h"
#include "ui/dialog/DialogLayer.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/messagebox/SystemMessageBoxLayer.h"
#include "ui/popup/CGRewardPopupLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/tutorial/TutorialLayer.h"

namespace {

using Entries = std::vector<CGRewardPopupLayer::SPopupType>;

// Notices that play for a second each, so that a test sees what one check queued.
constexpr const char* kOneSecondNotice =
    "<layout><sequence id=\"0\" name=\"in\" duration=\"1\" autoPlay=\"true\"/><node "
    "class=\"Node\"/></layout>";

CGPlayerClientInfoManager* model() { return CGPlayerClientInfoManager::Instance(); }
CGPlayerBaseInfo& base() { return model()->m_playerInfo.m_baseInfo; }

class LoginSceneServicesTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameClock::setFixed(1700000000);
    // The fakes keep counts and records in static members, which have to be cleared before any
    // fake is made.
    fakes::resetAll();
    fakes::resetOverlays();
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
    CGScreenFactories::SetRewardMessageLayer(&fakes::FakeRewardMessageLayer::make);
    CGScreenFactories::SetPlayerInfoLayer(&fakes::FakePopup::make);
    CGScreenFactories::SetShareLayer(&fakes::FakePopup::makeWith);
    // Replaces the pop-up's layout, so that the length of a notice is known and queues can be read
    // between two of them.
    addFile(CGRewardPopupLayer::kLayout, kOneSecondNotice);
    model()->m_playerInfo = CGPlayerInfo();
    // Announced content is remembered in shared objects and is not announced again, so leftovers
    // of another test would suppress notices here.
    model()->m_newCampaign.clear();
    model()->m_newCampaignCount = 0;
    model()->m_newBattleField.clear();
    model()->m_newBattleFieldCount = 0;
    model()->m_battleSpeed = 1;
    CGUserConfig::Create()->m_numbers.clear();
    CGUserConfig::Create()->m_deckNumbers.clear();
    CGCommonConfig::Create();
    // Comes after the factories, so that the scene is built with the fakes.
    runRootScene();
  }
  void TearDown() override {
    // The poll tests leave a request open that nobody answers. Both clients are destroyed, so that
    // it cannot reach into the next test.
    WebClient::DestroyInstance();
    zivo::HttpClient::destroyInstance();
    zivo::JniHelper::setJavaCaller(nullptr);
    AccessPlatForm::loginType = 0;
    // Only one test creates the reward manager; in the others there may be none to clear.
    if (CGRewardManager* rewards = CGRewardManager::GetInstance()) rewards->Clear();
    GameClock::useRealTime();
    ScreenTest::TearDown();
  }
  LoginScene* scene() { return rootScene(); }
  void enterHome() {
    scene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    ASSERT_EQ(scene()->GetCurrentLayer(), 4);
  }
  // Null when the current frame is not the fake.
  fakes::FakeHubFrame* hub() { return dynamic_cast<fakes::FakeHubFrame*>(scene()->GetMainBG()); }
  // What the new-content pop-up plays now and what waits.
  Entries queued() {
    CGRewardPopupLayer* popup = scene()->GetRewardPopupLayer();
    Entries entries;
    // The playing notice has already left the queue, so it is put in front to give the full order
    // of play.
    if (popup->IsRunning()) entries.push_back(popup->GetCurrent());
    entries.insert(entries.end(), popup->GetQueue().begin(), popup->GetQueue().end());
    return entries;
  }
  // Notices last a second each and no table here queues more than two at once, so ten seconds
  // leave the pop-up empty.
  void playNotices() { stepSeconds(10); }
  bool popupShown() { return scene()->GetRewardPopupLayer()->getParent() == scene(); }
};

// ---- new content

TEST_F(LoginSceneServicesTest, NewCampaignsAndBattleFieldsAreThoseAddedInAscendingOrder) {
  enum Check { E_CAMPAIGN, E_BATTLE_FIELD };
  struct Case {
    Check check;
    std::set<int> before;
    std::set<int> after;
    Entries entries;
  };
  // An entry is a pair of kind and id, with 2 for a campaign and 1 for a battle field. From {1, 2}
  // to {1, 2, 5, 3} the new ids are 3 and 5, announced in that order because the sets are sorted.
  // An id that disappears, as 4 does in the third case, announces nothing.
  const Case cases[] = {
      {E_CAMPAIGN, {1, 2}, {1, 2, 5, 3}, {{2, 3}, {2, 5}}},
      {E_CAMPAIGN, {1, 2}, {1, 2}, {}},
      {E_CAMPAIGN, {4}, {}, {}},
      {E_BATTLE_FIELD, {}, {7}, {{1, 7}}},
      {E_BATTLE_FIELD, {1}, {2, 1, 9}, {{1, 2}, {1, 9}}},
  };
  enterHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.after));
    // The model keeps adding to its sets and counts over the whole table, so each case compares
    // with a copy taken just before. After the first case, for example, the campaign set holds 3
    // and 5 and the count is 2.
    const std::set<int> campaigns = model()->m_newCampaign;
    const std::set<int> fields = model()->m_newBattleField;
    const int campaignCount = model()->m_newCampaignCount;
    const int fieldCount = model()->m_newBattleFieldCount;
    hub()->m_calls.clear();
    if (c.check == E_CAMPAIGN) {
      scene()->CheckNewCampaign(c.before, c.after);
    } else {
      scene()->CheckNewBattleField(c.before, c.after);
    }
    EXPECT_EQ(queued(), c.entries);
    EXPECT_EQ(popupShown(), !c.entries.empty());
    const int added = static_cast<int>(c.entries.size());
    // The expected set is the old one plus the announced ids, so nothing remembered earlier may be
    // lost.
    std::set<int> grown = c.check == E_CAMPAIGN ? campaigns : fields;
    for (const auto& entry : c.entries) grown.insert(entry.second);
    EXPECT_EQ(c.check == E_CAMPAIGN ? model()->m_newCampaign : model()->m_newBattleField, grown);
    // A check must raise only its own count; the other kind's is expected to stay as it was.
    EXPECT_EQ(model()->m_newCampaignCount, campaignCount + (c.check == E_CAMPAIGN ? added : 0));
    EXPECT_EQ(model()->m_newBattleFieldCount, fieldCount + (c.check == E_BATTLE_FIELD ? added : 0));
    // The badge is refreshed once per check, however many ids were added, and not at all when
    // nothing was.
    EXPECT_EQ(hub()->m_calls,
              added ? std::vector<std::string>{"UpdateZhengzhanNum"} : std::vector<std::string>{})
        << "the campaign badge";
    playNotices();
    EXPECT_FALSE(popupShown()) << "removed after its last notice";
  }
}

TEST_F(LoginSceneServicesTest, LineupSlotsAreAnnouncedOncePerRun) {
  struct Case {
    int oldCount;
    int newCount;
    Entries entries;
  };
  // From 2 to 4 the slots 3 and 4 are announced, and asking again yields nothing. From 3 to 6
  // would be 4, 5 and 6, but 4 is already known, so 5 and 6 remain.
  const Case cases[] = {
      {2, 4, {{3, 3}, {3, 4}}},
      {2, 4, {}},
      {4, 2, {}},
      {3, 6, {{3, 5}, {3, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.oldCount) + " -> " + std::to_string(c.newCount));
    scene()->CheckNewDeck(c.oldCount, c.newCount);
    EXPECT_EQ(queued(), c.entries);
    playNotices();
  }
  EXPECT_EQ(CGUserConfig::GetInstance()->m_deckNumbers, (std::set<int>{3, 4, 5, 6}));
  // Reading the settings file again neither clears nor replaces the announced slots.
  ASSERT_TRUE(CGUserConfig::GetInstance()->Load());
  EXPECT_EQ(CGUserConfig::GetInstance()->m_deckNumbers, (std::set<int>{3, 4, 5, 6}))
      << "kept in memory only, untouched by the file";
}

TEST_F(LoginSceneServicesTest, ReachedRewardsAreAnnouncedOnceAndRememberedInTheSettingsFile) {
  // One reward with three steps at levels 5, 10 and 20; the second argument of MakeRewardId below
  // is the place of a step in this list, counted from 0.
  addFile("rewards.xml",
          "<Rewards><PlayerLevelReward id=\"4\" title=\"Growing Up\">"
          "<RewardInfo require=\"Reach level 5\" param1=\"5\"><Gold value=\"1\"/></RewardInfo>"
          "<RewardInfo require=\"Reach level 10\" param1=\"10\"><Gold value=\"1\"/></RewardInfo>"
          "<RewardInfo require=\"Reach level 20\" param1=\"20\"><Gold value=\"1\"/></RewardInfo>"
          "</PlayerLevelReward></Rewards>");
  ASSERT_TRUE(CGRewardManager::Create()->Load(writablePath() + "rewards.xml"));
  const int level5 = CGRewardManager::MakeRewardId(4, 0);
  const int level10 = CGRewardManager::MakeRewardId(4, 1);
  const int level20 = CGRewardManager::MakeRewardId(4, 2);
  // The first step counts as announced already, so at level 12, where two steps are reached, only
  // the one for level 10 is new.
  CGUserConfig::GetInstance()->m_numbers = {level5};
  struct Case {
    int level;
    Entries entries;
  };
  const Case cases[] = {
      {12, {{0, level10}}},
      {12, {}},
      {25, {{0, level20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    base().m_level = c.level;
    scene()->CheckNewReward();
    EXPECT_EQ(queued(), c.entries);
    playNotices();
  }
  // Emptied first, so that what is compared can only come from the file. It also holds level5,
  // which this test put into memory alone: the whole set is saved, not just the new ids.
  CGUserConfig::GetInstance()->m_numbers.clear();
  ASSERT_TRUE(CGUserConfig::GetInstance()->Load());
  EXPECT_EQ(CGUserConfig::GetInstance()->m_numbers, (std::set<int>{level5, level10, level20}));
}

TEST_F(LoginSceneServicesTest, NoticesOfLaterChecksWaitForThoseOnShow) {
  scene()->CheckNewDeck(0, 1);
  // Thirty frames are half a second, so the first notice is still playing when the second check
  // runs.
  step(30);
  scene()->CheckNewCampaign({}, {8});
  EXPECT_EQ(queued(), (Entries{{3, 1}, {2, 8}}));
  // One and a half seconds after the start the first notice is over and the second has become the
  // current one. Another second later both are done and the pop-up has left the scene.
  stepSeconds(1);
  EXPECT_EQ(queued(), (Entries{{2, 8}}));
  stepSeconds(1);
  EXPECT_EQ(queued(), Entries{});
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(scene()->GetRewardPopupLayer()->getZOrder(), LoginScene::kRewardPopupZOrder);
}

// ---- the purchase poll

TEST_F(LoginSceneServicesTest, PurchaseCheckRepliesCreditOnlyMoreMoney) {
  enterHome();
  base().m_money = 100;
  base().m_vip = 1;
  base().m_totalpay = 50;
  base().m_payedMoney = 60;
  struct Case {
    int result;
    int money;
    int vip;
    bool handled;
    std::string box;
    bool hubRefreshed;
  };
  // The first reply fails, so its 500 and level 3 are ignored. A changed vip alone refreshes the
  // hub without a box. Going from 100 to 160 shows a box for the difference of 60, and the same
  // figures once more do nothing, so a repeated reply cannot credit twice.
  const Case cases[] = {
      {5, 500, 3, false, "", false}, {0, 100, 1, true, "", false},
      {0, 100, 2, true, "", true},   {0, 160, 2, true, "Recharge arrived: 60 gems.", false},
      {0, 160, 2, true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.money) + " " + std::to_string(c.vip));
    // Starts the poll anew for each case, so that the count of 0 afterwards is the work of this
    // reply, the failed one included.
    scene()->readyToCheckPay();
    hub()->m_calls.clear();
    PackageMessageReturnCheckPay reply;
    reply.m_iReturnCode = c.result;
    reply.m_money = c.money;
    reply.m_vip = c.vip;
    EXPECT_EQ(scene()->onWebCheckPayedMoney(&reply), c.handled);
    EXPECT_EQ(scene()->GetCheckPayCount(), 0) << "every reply ends the poll";
    EXPECT_EQ(hub()->m_calls.size(), c.hubRefreshed ? 1u : 0u);
    if (c.box.empty()) {
      // A queued box would show from the next frame on, so twenty frames without one mean that
      // none was queued.
      step(20);
      EXPECT_EQ(shownBox(), nullptr);
    } else {
      waitForBox();
      EXPECT_EQ(shownBoxText(), c.box);
      tap({10, 10});
      waitForBoxesClosed();
    }
  }
  EXPECT_EQ(base().m_money, 160);
  // 50 from the start plus the 60 credited once.
  EXPECT_EQ(base().m_totalpay, 110);
  EXPECT_EQ(base().m_payedMoney, 0);
  EXPECT_EQ(base().m_vip, 2);
}

// Requests to a server that never answers: each tick uses up a round, also when its request is dropped
// because the first is still in flight.
TEST_F(LoginSceneServicesTest, PurchasePollTicksEveryTenSecondsForAtMostSixRounds) {
  testsupport::SilentListener silent;
  ASSERT_GT(silent.Port(), 0);
  // The listener accepts no conversation, so the first request stays in flight and the rounds can
  // be counted without any reply ending them.
  CGUserConfig::Create()->m_server.m_address = silent.Address() + "/game";
  EXPECT_FALSE(scene()->isScheduled(&LoginScene::execCheckPay));
  scene()->readyToCheckPay();
  EXPECT_EQ(scene()->GetCheckPayCount(), 6);
  std::vector<int> counts;
  for (int tick = 0; tick < 3; ++tick) {
    stepSeconds(LoginScene::kCheckPayInterval);
    counts.push_back(scene()->GetCheckPayCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{5, 4, 3}));
  EXPECT_TRUE(WebClient::GetInstance()->IsSending());

  scene()->readyToCheckPay();  // a second order restarts the rounds, on the same timer
  EXPECT_EQ(scene()->GetCheckPayCount(), 6);
  counts.clear();
  for (int tick = 0; tick < 7; ++tick) {
    stepSeconds(LoginScene::kCheckPayInterval);
    counts.push_back(scene()->GetCheckPayCount());
  }
  // Six ticks use up the rounds; the seventh finds none left, and by then the timer has been
  // removed.
  EXPECT_EQ(counts, (std::vector<int>{5, 4, 3, 2, 1, 0, 0}));
  EXPECT_FALSE(scene()->isScheduled(&LoginScene::execCheckPay));
}

TEST_F(LoginSceneServicesTest, PaidMoneyIsCheckedAtOnceAndStopsThePoll) {
  testsupport::SilentListener silent;
  CGUserConfig::Create()->m_server.m_address = silent.Address() + "/game";
  // The player data was reset in set-up, so no paid money is waiting and no request may go out.
  scene()->checkPayedMoney();
  EXPECT_FALSE(WebClient::GetInstance()->IsSending()) << "nothing is waiting to be credited";
  scene()->readyToCheckPay();
  base().m_payedMoney = 30;
  scene()->checkPayedMoney();
  EXPECT_TRUE(WebClient::GetInstance()->IsSending());
  // The rounds drop to 0 at once, but the timer itself is only taken off by its next tick.
  EXPECT_EQ(scene()->GetCheckPayCount(), 0);
  stepSeconds(LoginScene::kCheckPayInterval);
  EXPECT_FALSE(scene()->isScheduled(&LoginScene::execCheckPay)) << "the next tick ends the poll";
}

// ---- the bag check

TEST_F(LoginSceneServicesTest, BagCheckCountsPastTheCapacity) {
  struct Case {
    int cards;
    int strategies;
    bool checkCards;
    bool checkStrategies;
    bool room;
    std::string box;
  };
  // With a capacity of 100, exactly 100 items still count as having room and 101 do not. A kind
  // that is not asked for is ignored, and when both are over only the cards are named.
  const Case cases[] = {
      {100, 100, true, true, true, ""},
      {101, 0, true, true, false, "Your card bag is full."},
      {101, 0, false, true, true, ""},
      {0, 101, true, false, true, ""},
      {0, 101, true, true, false, "Your strategy bag is full."},
      {101, 101, true, true, false, "Your card bag is full."},
  };
  base().m_bag = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.strategies) + " strategies");
    model()->m_playerInfo.m_vectorCardsInfo.clear();
    model()->m_playerInfo.m_mapStrategyInfo.clear();
    // The entries are keyed by their own ids from 1 up, so the map sizes equal the wanted numbers.
    for (int i = 1; i <= c.cards; ++i) model()->m_playerInfo.m_vectorCardsInfo[i].m_CardUID = i;
    for (int i = 1; i <= c.strategies; ++i) model()->m_playerInfo.m_mapStrategyInfo[i].m_StrategyUID = i;
    zivo::RefPtr<fakes::CallRecorder> answered = fakes::CallRecorder::make();
    EXPECT_EQ(scene()->CheckIsBagFull(c.checkCards, c.checkStrategies, answered.get(),
                                      &fakes::CallRecorder::onFirst),
              c.room);
    if (c.room) {
      step(20);
      EXPECT_EQ(shownBox(), nullptr);
      continue;
    }
    waitForBox();
    EXPECT_EQ(shownBoxText(), c.box);
    // The handler belongs to the box: it must stay silent while the box is up and run once the
    // player has tapped it away.
    EXPECT_TRUE(answered->m_calls.empty());
    tap({10, 10});
    waitForBoxesClosed();
    EXPECT_EQ(answered->m_calls, std::vector<std::string>{"first"}) << "the box's answer";
  }
}

// ---- the back key and the end of the game

TEST_F(LoginSceneServicesTest, BackKeyAsksOnceOverEveryOverlayAndLeavesItAsItWas) {
  // The dialog needs its background pictures, which the test supplies as blank files of a known
  // size.
  addPicture("UI/Common/DialogBak.png", 500, 120);
  addPicture("UI/Common/DialogBakFade.png", 500, 120);
  ASSERT_TRUE(DialogTextInfoManager::Create()->Load(testsupport::resourcePath("DialogText.xml")));
  DialogTextInfoManager::Create()->SaveDialogProcess(0);
  enterHome();
  const int dialogId = 10001;
  ASSERT_NE(DialogTextInfoManager::GetInstance()->GetDialogText(dialogId), nullptr);
  struct Case {
    const char* overlay;
    std::function<void()> open;
    std::function<bool()> stillOpen;
  };
  // The loop closes none of these overlays, so a later case also runs over those that are still up
  // from earlier ones.
  const Case cases[] = {
      {"none", [] {}, [] { return true; }},
      {"dialog", [&] { scene()->ShowDialog(dialogId); }, [&] { return shownDialog() != nullptr; }},
      {"tutorial",
       [&] {
         addFile(LoginScene::kTutorialFile,
                 "<TutorialRoot><Tutorial id=\"0\"><Info text=\"Tap on\"/></Tutorial></TutorialRoot>");
         scene()->ShowTutorial();
       },
       [&] { return shownTutorial() != nullptr; }},
      {"message box", [&] { scene()->MessageBox(1, "Sure?"); }, [&] { return shownBox() != nullptr; }},
      {"new content", [&] { scene()->CheckNewDeck(10, 11); }, [&] { return popupShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    c.open();
    // Half a second is enough for an overlay to appear and still short enough for the one-second
    // notice of the last case to be playing when the key is pressed.
    step(30);
    pressBack();
    pressBack();
    SystemMessageBoxLayer* exit = scene()->GetSystemMessageBoxLayer();
    ASSERT_EQ(exit->getParent(), scene());
    int exitBoxes = 0;
    for (zivo::Node* child : scene()->getChildren()) exitBoxes += child == exit;
    EXPECT_EQ(exitBoxes, 1);
    tapNode(exit->GetNoButton());
    EXPECT_EQ(exit->getParent(), nullptr);
    // The key and the no button must go to the exit question alone and not close or answer the
    // overlay beneath it.
    EXPECT_TRUE(c.stillOpen());
    EXPECT_FALSE(zivo::Director::getInstance()->hasEnded());
  }
}

TEST_F(LoginSceneServicesTest, BackKeyOfStoresWithTheirOwnExitAsksTheStore) {
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  for (int type : {14, 15}) {
    SCOPED_TRACE(type);
    java.clear();
    AccessPlatForm::loginType = type;
    pressBack();
    // With the login types 14 and 15 the scene leaves the question to the store, so its own exit
    // box must not appear as well.
    EXPECT_EQ(scene()->GetSystemMessageBoxLayer()->getParent(), nullptr);
    EXPECT_EQ(java.describedCalls(), std::vector<std::string>{"PlatformSpecialCase(0)"});
  }
}

TEST_F(LoginSceneServicesTest, BackKeyIsTakenOnlyWhileTheSceneIsOnStage) {
  // Keeps the scene alive after it has been replaced; without this reference the checks below
  // would read a destroyed object.
  zivo::RefPtr<LoginScene> root(scene());
  zivo::Director::getInstance()->replaceScene(zivo::Scene::create());
  // The director changes scenes with the next frame, so the old one is off the stage only after
  // this step.
  step();
  ASSERT_EQ(root->getParent(), nullptr);
  ASSERT_FALSE(root->isRunning());
  EXPECT_FALSE(zivo::Director::getInstance()->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_BACK))
      << "a scene that has left takes no key";
}

TEST_F(LoginSceneServicesTest, EndOfTheGameTellsTheStoresThatAskForIt) {
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  for (int type : {0, 1, 2, 3, 14, 16, 19}) {
    java.clear();
    AccessPlatForm::loginType = type;
    scene()->endGame();
    // Types 2, 3, 16 and 19 are told with the argument 1, while the back key passes 0. Type 14 has
    // its own exit on the back key and is not told here.
    const bool told = type == 2 || type == 3 || type == 16 || type == 19;
    EXPECT_EQ(java.describedCalls(),
              told ? std::vector<std::string>{"PlatformSpecialCase(1)"} : std::vector<std::string>{})
        << type;
  }
  AccessPlatForm::loginType = 0;
  pressBack();
  tapNode(scene()->GetSystemMessageBoxLayer()->GetYesButton());
  step();
  EXPECT_TRUE(zivo::Director::getInstance()->hasEnded());
}

// ---- the overlays owned by the scene

TEST_F(LoginSceneServicesTest, ResultPopupsShowWhenThereIsSomethingAndTurnTheSpeedOnAtItsLevel) {
  CGCommonConfig::GetInstance()->m_speedOpenLevel = 5;
  struct Case {
    int levelBefore;
    int levelAfter;
    bool shows;
    int speed;
  };
  // The speed changes when a player passes level 5: from 4 to 5 and from 1 to 9 it becomes 2,
  // while from 5 to 6 the level was reached before and from 3 to 4 it is not reached yet. This
  // does not depend on whether there is a result to show.
  const Case cases[] = {
      {4, 5, true, 2},
      {5, 6, true, 1},
      {3, 4, false, 1},
      {1, 9, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelBefore) + " -> " + std::to_string(c.levelAfter));
    // The speed is kept both in the model and in the user defaults; both go back to 1, so that
    // each case shows its own change.
    model()->m_battleSpeed = 1;
    zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", 1);
    fakes::FakeRewardMessageLayer::s_shows = c.shows;
    CGPlayerInfo before, after;
    before.m_baseInfo.m_level = c.levelBefore;
    after.m_baseInfo.m_level = c.levelAfter;
    zivo::RefPtr<fakes::CallRecorder> done = fakes::CallRecorder::make();
    scene()->ShowRewardMessage(before, after, CGGeneralRewardsReturn(), 4, done.get(),
                               &fakes::CallRecorder::onFirst);
    EXPECT_EQ(model()->m_battleSpeed, c.speed);
    EXPECT_EQ(zivo::UserDefault::getInstance()->getIntegerForKey("speed_new", 0), c.speed);
    auto* layer = static_cast<fakes::FakeRewardMessageLayer*>(scene()->GetRewardMessageLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent() == scene(), c.shows);
    // The scene has not called the handler by now in any of the cases, also where the layer has
    // nothing to show. Where it does show, the layer's Finish makes the call.
    EXPECT_TRUE(done->m_calls.empty());
    if (!c.shows) continue;
    EXPECT_EQ(layer->getZOrder(), LoginScene::kRewardMessageZOrder);
    layer->Finish();
    EXPECT_EQ(done->m_calls, std::vector<std::string>{"first"});
  }
  EXPECT_EQ(fakes::FakeRewardMessageLayer::s_kinds, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(LoginSceneServicesTest, WithoutResultPopupsTheCallerGoesOnAtOnce) {
  CGScreenFactories::SetRewardMessageLayer(nullptr);
  // Set-up has already built a scene with the fake layer, so a new one is started after the
  // factory is taken away.
  runRootScene();
  zivo::RefPtr<fakes::CallRecorder> done = fakes::CallRecorder::make();
  scene()->ShowRewardMessage(CGPlayerInfo(), CGPlayerInfo(), CGGeneralRewardsReturn(), 1, done.get(),
                             &fakes::CallRecorder::onFirst);
  EXPECT_EQ(done->m_calls, std::vector<std::string>{"first"});
}

TEST_F(LoginSceneServicesTest, ProfileAndSharePopupsReplaceAnOpenOneAndGoWhenClosed) {
  scene()->ShowPlayerInfo();
  auto* first = static_cast<fakes::FakePopup*>(scene()->GetPlayerInfoLayer());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getParent(), scene());
  scene()->ShowPlayerInfo();
  auto* second = static_cast<fakes::FakePopup*>(scene()->GetPlayerInfoLayer());
  // A removed pop-up is destroyed only as the frame ends, so the count of destroyed ones is read
  // after a step.
  step();
  EXPECT_EQ(fakes::FakePopup::s_made, 2);
  EXPECT_EQ(fakes::FakePopup::s_destroyed, 1) << "the first one is gone";
  EXPECT_TRUE(second->Close());
  // The scene must forget a closed pop-up at once, before it is destroyed, or the getter would
  // hand out a pointer about to become invalid.
  EXPECT_EQ(scene()->GetPlayerInfoLayer(), nullptr);
  step();
  EXPECT_EQ(fakes::FakePopup::s_destroyed, 2);

  scene()->ShowShareLayer("Look at this", "/tmp/screenshot.jpg");
  auto* share = static_cast<fakes::FakePopup*>(scene()->GetShareLayer());
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->m_text, "Look at this");
  EXPECT_EQ(share->m_imagePath, "/tmp/screenshot.jpg");
  EXPECT_EQ(share->getZOrder(), LoginScene::kShareZOrder);
  scene()->ShowShareLayer("Again", "/tmp/screenshot.jpg");
  EXPECT_EQ(static_cast<fakes::FakePopup*>(scene()->GetShareLayer())->m_text, "Again");
  EXPECT_TRUE(static_cast<fakes::FakePopup*>(scene()->GetShareLayer())->Close());
  EXPECT_EQ(scene()->GetShareLayer(), nullptr);
  step();
  // Two profile and two share pop-ups have been made and all four are gone, including those that
  // were replaced while open.
  EXPECT_EQ(fakes::FakePopup::s_destroyed, 4);
}

TEST_F(LoginSceneServicesTest, ScreenshotIsWrittenAndTheSceneKeepsItsScale) {
  enterHome();
  // A scale other than 1 shows that the old value is put back and not just a default.
  scene()->setScale(0.75f);
  ASSERT_TRUE(scene()->SaveScreen("screenshot.jpg"));
  EXPECT_TRUE(zivo::FileUtils::getInstance()->isFileExist(writablePath() + "screenshot.jpg"));
  EXPECT_FLOAT_EQ(scene()->getScaleX(), 0.75f);
  // The design size must be 640 by 960 after the picture is taken, since later layout and touches
  // depend on it.
  EXPECT_EQ(zivo::GLView::getInstance()->getDesignResolutionSize().width, 640);
  EXPECT_EQ(zivo::GLView::getInstance()->getDesignResolutionSize().height, 960);
  // A name that leads out of the writable folder is refused.
  EXPECT_FALSE(scene()->SaveScreen("../outside.jpg"));
}

TEST_F(LoginSceneServicesTest, FloatingButtonGoesToTheStoreThatHasOne) {
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  AccessPlatForm::loginType = 2;
  scene()->ShowFloatButton(10, 20, true);
  AccessPlatForm::loginType = 0;
  scene()->ShowFloatButton(10, 20, false);
  // The recorder is not cleared between the two calls, so a size of 1 means that type 2 reached
  // Java and type 0 did not.
  ASSERT_EQ(java.calls().size(), 1u);
  EXPECT_EQ(java.calls()[0].m_method, "PlatformShowFloatButton");
}

}  // namespace
