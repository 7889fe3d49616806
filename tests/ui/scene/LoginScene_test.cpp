/*
 * Checks how a running LoginScene switches between screens, which ones it keeps or releases, and
 * how a script bridge or an open lineup edit changes the outcome. The fixture registers fake
 * screens by id; a test starts the root scene, requests screens with EnterLayer and steps frames,
 * because a switch is carried out over the frames that follow the request. Results are read from
 * the scene's state, from which screens are attached to it, and from the event log that the fakes
 * share. Tests that need special factories register them before the screen concerned is first
 * requested.
 */
#include "ui/scene/LoginScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"

namespace {

using fakes::FakeScreen;
using fakes::makeFake;

// The ids are template arguments, so makeFake<4> and makeFake<5> are separate functions that know
// their id without captured state. The fold calls SetScreen once per id.
template <int... Ids>
void registerFakes() {
  (CGScreenFactories::SetScreen(Ids, &makeFake<Ids>), ...);
}

class LoginSceneTest : public testsupport::ScreenTest {
 protected:
  // The ids left out matter too: 3, 74, 78, 88, 91 and 92 need to stay without a factory for the
  // missing-screen test, and tests that use 8 or 21 register their own.
  void SetUp() override {
    ScreenTest::SetUp();
    fakes::resetAll();
    registerFakes<0, 1, 2, 4, 5, 6, 7, 9, 12, 22, 47, 61>();
  }
  // The fake editor's switches are static and outlive the test that sets them. Without this reset,
  // a leftover empty deck could refuse a switch in a later test.
  void TearDown() override {
    ScreenTest::TearDown();
    fakes::FakeLineupEditor::s_deckEmpty = false;
    fakes::FakeLineupEditor::s_needsSaving = false;
    fakes::FakeLineupEditor::s_saveRequests.clear();
  }

  // Requests the screen and steps frames until the switch has ended; answers the frames it took.
  int switchTo(int id, bool destroy = false) {
    scene()->EnterLayer(scene()->GetCurrentLayer(), id, nullptr, destroy);
    return settle();
  }
  // Steps at least once, because a request can be waiting while the state is still idle; the
  // next-layer condition covers the same case. The cap of 100 frames turns a switch that does not
  // end into a failed expectation instead of a hang.
  int settle() {
    int frames = 0;
    do {
      step();
      ++frames;
    } while ((scene()->GetSwitchState() != LoginScene::E_IDLE || scene()->GetNextLayer() >= 0) && frames < 100);
    return frames;
  }
  LoginScene* scene() { return rootScene(); }
  // GetLayer makes a screen that is not cached yet, so asking about an unvisited id can itself add
  // a create event. Read creation counts before calling this.
  bool attached(int id) {
    CGScreenLayer* screen = scene()->GetLayer(id);
    return screen && screen->getParent() == scene();
  }
};

// Starting the scene already requests screen 0 while no screen is current. With nothing to animate
// out, the first frame goes straight to the swap; the second attaches the screen and, with no
// entry animation set, ends the switch.
TEST_F(LoginSceneTest, FirstSwitchToTheUpdateScreenTakesTwoFrames) {
  runRootScene();
  EXPECT_EQ(scene()->GetCurrentLayer(), -1);
  EXPECT_EQ(scene()->GetNextLayer(), 0);
  step();
  EXPECT_EQ(scene()->GetSwitchState(), LoginScene::E_SWAP);
  EXPECT_FALSE(attached(0));
  step();
  EXPECT_EQ(scene()->GetSwitchState(), LoginScene::E_IDLE);
  EXPECT_EQ(scene()->GetCurrentLayer(), 0);
  EXPECT_TRUE(attached(0));
}

TEST_F(LoginSceneTest, TransitionsRunFrameByFrame) {
  fakes::animation(4).out = 3;
  fakes::animation(5).in = 2;
  runRootScene();
  settle();
  switchTo(4);
  fakes::events().clear();
  scene()->EnterLayer(4, 5, nullptr, false);
  std::vector<int> states;
  // The switch is over after seven frames; the eighth shows that the state then stays idle.
  for (int frame = 0; frame < 8; ++frame) {
    step();
    states.push_back(scene()->GetSwitchState());
  }
  // Out starts; three updates of the exit (the last ends it); the swap starts the entry; two updates of it.
  EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 2, 3, 3, 0, 0}));
  // The target is made and given its parameter at the request, which is why both events come
  // before the exit of 4 starts.
  EXPECT_EQ(fakes::events(), (std::vector<std::string>{"create 5", "param 5", "out 4", "in 5"}));
  EXPECT_TRUE(attached(5));
  EXPECT_FALSE(attached(4));
}

TEST_F(LoginSceneTest, LastRequestDuringASwitchWinsAndEveryTargetGetsItsParameter) {
  fakes::animation(5).in = 4;
  runRootScene();
  settle();
  switchTo(4);
  scene()->EnterLayer(4, 5, nullptr, false);
  // The entry of 5 lasts four updates, so after three frames the switch is still running and the
  // next requests arrive in the middle of it.
  step(3);
  ASSERT_EQ(scene()->GetSwitchState(), LoginScene::E_ANIMATE_IN);
  int a = 1, b = 2, c = 3;
  scene()->EnterLayer(5, 6, &a, false);
  scene()->EnterLayer(5, 7, &b, false);
  scene()->EnterLayer(5, 12, &c, true);
  EXPECT_EQ(scene()->GetPendingLayer(), 12);
  // Screens 6 and 7 lose to 12 and are not shown, yet they hold their parameters as soon as the
  // requests are made.
  EXPECT_EQ(scene()->GetLayer(6)->getParam(), &a);
  EXPECT_EQ(scene()->GetLayer(7)->getParam(), &b);
  settle();
  EXPECT_EQ(scene()->GetCurrentLayer(), 12);
  EXPECT_EQ(scene()->GetPendingLayer(), -1);
  EXPECT_FALSE(attached(6));
  EXPECT_FALSE(attached(7));
}

TEST_F(LoginSceneTest, TwoRequestsInOneIdleFrameKeepTheSecond) {
  runRootScene();
  settle();
  // No frame is stepped between the two calls, so the second replaces a request that has not
  // started. Using switchTo here would finish the first switch and miss the case.
  scene()->EnterLayer(0, 4, nullptr, false);
  scene()->EnterLayer(0, 5, nullptr, false);
  settle();
  EXPECT_EQ(scene()->GetCurrentLayer(), 5);
  EXPECT_EQ(fakes::count("param", 4), 1);
}

TEST_F(LoginSceneTest, RequestForTheScreenOnShowOnlyDeliversTheParameter) {
  // With two-frame animations set, a wrongly restarted switch would leave out or in events within
  // the three steps below.
  fakes::animation(4).in = 2;
  fakes::animation(4).out = 2;
  runRootScene();
  settle();
  switchTo(4);
  fakes::events().clear();
  int value = 7;
  scene()->EnterLayer(4, 4, &value, false);
  step(3);
  EXPECT_EQ(fakes::events(), (std::vector<std::string>{"param 4"}));
  EXPECT_EQ(scene()->GetLayer(4)->getParam(), &value);
  EXPECT_TRUE(attached(4));
}

TEST_F(LoginSceneTest, IdsWithoutABuiltScreenAreIgnoredAndReportedToTheHost) {
  runRootScene();
  settle();
  switchTo(4);
  std::vector<std::string> missing;
  zivo::ScreenCapture::setMissingListener([&missing](const std::string& name) { missing.push_back(name); });
  // Both EnterLayer and GetLayer look for the screen, yet the expected list holds one entry per
  // id, so the second lookup must not report it again.
  for (int id : {3, 74, 78, 88, 91, 92, -5}) {
    scene()->EnterLayer(4, id, nullptr, false);
    EXPECT_EQ(scene()->GetNextLayer(), -1) << id;
    EXPECT_EQ(scene()->GetLayer(id), nullptr) << id;
  }
  // The listener holds a reference to the local vector, so it has to be removed before the test
  // returns.
  zivo::ScreenCapture::setMissingListener(nullptr);
  step(2);
  EXPECT_EQ(scene()->GetCurrentLayer(), 4);
  // The class that would make the screen is named where the id has one.
  EXPECT_EQ(missing, (std::vector<std::string>{"screen 3", "screen 74", "screen 78", "screen 88",
                                               "screen 91 (CGInscriptionBlessLayer)", "screen 92", "screen -5"}));
}

TEST_F(LoginSceneTest, ScreenWhoseCreationFailsIsTriedAgainAtTheNextRequest) {
  static int attempts = 0;
  // The factory lambda captures nothing, so its counter is static and has to be set back by hand
  // when the test is repeated in the same process.
  attempts = 0;
  CGScreenFactories::SetScreen(8, []() -> CGScreenLayer* { return ++attempts < 2 ? nullptr : FakeScreen::create(8); });
  runRootScene();
  settle();
  // The first attempt yields null and leaves no next screen. The failure must not be remembered,
  // or the second request could not reach the factory again.
  scene()->EnterLayer(0, 8, nullptr, false);
  EXPECT_EQ(scene()->GetNextLayer(), -1);
  scene()->EnterLayer(0, 8, nullptr, false);
  settle();
  EXPECT_EQ(scene()->GetCurrentLayer(), 8);
}

TEST_F(LoginSceneTest, AScreenAskedForWhileItIsMadeIsMadeOnce) {
  static CGScreenLayer* askedWhileMade = nullptr;
  askedWhileMade = nullptr;
  CGScreenFactories::SetScreen(8, []() -> CGScreenLayer* {
    FakeScreen* screen = FakeScreen::create(8);
    // Asks for the screen from inside its own factory. The scene has to answer null here; calling
    // the factory again would recurse without end.
    askedWhileMade = LoginScene::GetRunning()->GetLayer(8);
    return screen;
  });
  runRootScene();
  settle();
  testsupport::LogCapture log;
  CGScreenLayer* screen = scene()->GetLayer(8);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(askedWhileMade, nullptr);
  EXPECT_EQ(fakes::count("create", 8), 1);
  EXPECT_TRUE(log.contains("LoginScene: screen 8 asked for while it is made"));
  EXPECT_EQ(scene()->GetLayer(8), screen);
}

TEST_F(LoginSceneTest, ReleaseRules) {
  runRootScene();
  settle();
  for (int id : {4, 9, 12, 22, 61}) switchTo(id);
  switchTo(4, true);
  // 61 was left with the destroy flag: detached with clean-up, still cached (it was attached when looked at).
  EXPECT_EQ(fakes::count("destroy", 61), 0);
  EXPECT_EQ(fakes::count("create", 61), 1);

  // Entering 2 releases by id, not by age: 12 survives although 22, visited after it, is
  // destroyed.
  switchTo(2);
  for (int id : {9, 22, 61}) EXPECT_EQ(fakes::count("destroy", id), 1) << id;
  for (int id : {4, 12}) EXPECT_EQ(fakes::count("destroy", id), 0) << id;

  switchTo(4);
  // Entering 0 is stricter and also destroys 4 and 12, which survived the move to 2.
  switchTo(0);
  for (int id : {2, 4, 12}) EXPECT_EQ(fakes::count("destroy", id), 1) << id;
  // The first update screen went when the battle was entered; screen 0 is made again.
  EXPECT_EQ(fakes::count("create", 0), 2);
  EXPECT_TRUE(attached(0));
}

TEST_F(LoginSceneTest, ClearCacheKeepsTheCurrentScreenAndTheKeptOnes) {
  runRootScene();
  settle();
  // Ends on 61, so 61 survives as the current screen, while 4 survives although it is no longer on
  // show.
  for (int id : {9, 22, 4, 61}) switchTo(id);
  scene()->ClearCache();
  for (int id : {9, 22}) EXPECT_EQ(fakes::count("destroy", id), 1) << id;
  EXPECT_EQ(fakes::count("destroy", 61), 0);
  EXPECT_EQ(fakes::count("destroy", 4), 0);
}

TEST_F(LoginSceneTest, HubFrameAndStartBackgroundFollowTheScreens) {
  CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
  CGScreenFactories::SetStartBackground(&fakes::FakeStartBackground::make);
  runRootScene();
  settle();
  struct Case {
    int to;
    bool hub;
    bool start;
  };
  // The order matters: 4 to 5 keeps the hub frame attached, 2 takes it away, and the second 4
  // checks that it comes back.
  const Case cases[] = {{1, false, true}, {47, false, false}, {4, true, false}, {5, true, false},
                        {2, false, false}, {4, true, false}, {0, false, true}};
  EXPECT_NE(scene()->GetStartBGLayer(), nullptr);
  for (const Case& c : cases) {
    switchTo(c.to);
    zivo::Layer* hub = scene()->GetMainBG();
    EXPECT_EQ(hub->getParent() == scene(), c.hub) << "to " << c.to;
    EXPECT_EQ(scene()->GetStartBGLayer()->getParent() == scene(), c.start) << "to " << c.to;
  }
}

TEST_F(LoginSceneTest, HubFrameForwarding) {
  CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
  runRootScene();
  settle();
  auto* hub = dynamic_cast<fakes::FakeHubFrame*>(scene()->GetMainBG());
  ASSERT_NE(hub, nullptr);
  scene()->UpdateMainBG();  // not attached: nothing
  switchTo(4);
  scene()->UpdateMainBG();
  // Six types give five Show calls and the three values below give two Num calls, so one value in
  // each range is expected to forward nothing.
  for (int type = 0; type <= 5; ++type) scene()->ShowBG(type);
  for (int value = 0; value <= 2; ++value) scene()->UpdateNum(value);
  scene()->onSetPackage();
  EXPECT_EQ(hub->m_calls,
            (std::vector<std::string>{"UpdatePlayerInfo", "ShowNormalBG", "ShowMainBG", "ShowCampaignBG",
                                      "ShowWorkdayBG", "ShowWeekendBG", "UpdateBuzhenNum", "UpdateZhengzhanNum",
                                      "onSetPackage"}));
}

TEST_F(LoginSceneTest, LineupEditorGuard) {
  CGScreenFactories::SetScreen(21, &fakes::FakeLineupEditor::make);
  runRootScene();
  settle();
  switchTo(21);
  // The flag marks an edit in progress; the guard is tried below with it set, first towards 12 and
  // then towards the top menus 4 and 5.
  scene()->SetIsEditDeck(true);

  // Not a top menu: passes and the flag stays.
  switchTo(12);
  EXPECT_EQ(scene()->GetCurrentLayer(), 12);
  EXPECT_TRUE(scene()->IsEditDeck());
  switchTo(21);

  // An empty lineup refuses the way to a top menu.
  fakes::FakeLineupEditor::s_deckEmpty = true;
  scene()->EnterLayer(21, 4, nullptr, false);
  step(2);
  EXPECT_EQ(scene()->GetCurrentLayer(), 21);
  EXPECT_TRUE(scene()->IsEditDeck());

  // A lineup that needs saving: the editor takes the request over.
  fakes::FakeLineupEditor::s_deckEmpty = false;
  fakes::FakeLineupEditor::s_needsSaving = true;
  scene()->EnterLayer(21, 4, nullptr, false);
  step(2);
  EXPECT_EQ(scene()->GetCurrentLayer(), 21);
  // The editor receives the target id, so it can continue to 4 after saving. The flag is already
  // cleared although 21 is still on show.
  EXPECT_EQ(fakes::FakeLineupEditor::s_saveRequests, std::vector<int>{4});
  EXPECT_FALSE(scene()->IsEditDeck());

  // Nothing to save: switches at once.
  scene()->SetIsEditDeck(true);
  fakes::FakeLineupEditor::s_needsSaving = false;
  switchTo(5);
  EXPECT_EQ(scene()->GetCurrentLayer(), 5);
  EXPECT_FALSE(scene()->IsEditDeck());
}

TEST_F(LoginSceneTest, GuardWithoutACachedEditorLetsThroughAndClearsTheFlag) {
  runRootScene();
  settle();
  // No editor was opened in this test, so there is no lineup to ask about and the flag alone must
  // not block the switch.
  scene()->SetIsEditDeck(true);
  switchTo(4);
  EXPECT_EQ(scene()->GetCurrentLayer(), 4);
  EXPECT_FALSE(scene()->IsEditDeck());
}

TEST_F(LoginSceneTest, ScriptAnswersComeFirst) {
  fakes::FakeScriptBridge bridge;
  CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
  zivo::Ref* scripted = FakeScreen::create(88);
  // The test keeps its own reference, so the pointer stays valid for the comparisons whatever the
  // scene or script does with the screen.
  scripted->retain();
  bridge.m_objects.emplace_back("GetLayer", 88, scripted);
  bridge.m_bools["IsMainBGLayer"] = false;
  runRootScene();
  settle();
  // Installed after the first switch has settled, so screen 0 still comes from its factory.
  CGScriptBridge::Install(&bridge);

  switchTo(88);
  EXPECT_EQ(scene()->GetCurrentLayer(), 88);
  EXPECT_EQ(scene()->GetLayer(88), scripted);
  switchTo(4);
  EXPECT_EQ(scene()->GetMainBG()->getParent(), nullptr) << "the script keeps the hub frame away";

  bridge.m_bools["ReleaseLayer"] = true;
  switchTo(2);
  EXPECT_EQ(fakes::count("destroy", 88), 0) << "the script released it, the scene did not";
  // The bridge is a local object and TearDown runs after it is gone, so it is uninstalled first.
  CGScriptBridge::Install(nullptr);
  scripted->release();
}

TEST_F(LoginSceneTest, ElapsedTimeSumsTheFrames) {
  runRootScene();
  double before = scene()->GetElapsedTime();
  // 30 frames of 0.05 s make 1.5 s; the tolerance absorbs float rounding.
  step(30, 0.05f);
  EXPECT_NEAR(scene()->GetElapsedTime() - before, 1.5, 1e-5);
}

}  // namespace
