/*
 * Drives the background behind the start screens through the root scene and checks when its parts
 * are attached, when it opens the notice board and when it reports its first animation as ended.
 * The fixture puts fakes in place of screens 0, 1 and 4 and registers the real background, which
 * the scene then builds itself on the way to screen 0. A test runs the root scene, waits for a
 * screen and steps time by hand; the shared board count is the only trace the update screen
 * leaves.
 */
#include "account/login/CGStartBGLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountScreenTest.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGUpdateScreen.h"

namespace {

// An update screen that counts the notice boards it is asked to show.
class CountingUpdateScreen : public fakes::FakeScreen, public CGUpdateScreen {
 public:
  // Static because the scene creates the screen through a plain function and no test holds the
  // instance. The count therefore outlives a screen and has to be set back by hand.
  static inline int s_boards = 0;
  static CGScreenLayer* make() {
    auto* screen = new CountingUpdateScreen();
    return zivo::finishCreate(screen, screen->init());
  }
  void ShowBillboard() override { ++s_boards; }

 private:
  CountingUpdateScreen() : FakeScreen(0) {}
};

class CGStartBGLayerTest : public accounttest::AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    CountingUpdateScreen::s_boards = 0;
    CGScreenFactories::SetScreen(0, &CountingUpdateScreen::make);
    CGScreenFactories::SetScreen(1, &fakes::makeFake<1>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetStartBackground(&CGScreenFactories::MakeLayer<CGStartBGLayer>);
  }
  // Gives null when the scene has no start background as well as when it has one of another type.
  CGStartBGLayer* background() { return dynamic_cast<CGStartBGLayer*>(rootScene()->GetStartBGLayer()); }
};

TEST_F(CGStartBGLayerTest, TheOpeningPlaysOnceThenTheLoopAndTheNoticeBoardOpens) {
  LoginScene* scene = runRootScene();
  EXPECT_TRUE(scene->IsBGLayerAnimation1End());  // before the background exists
  ASSERT_TRUE(waitForScreen(0));
  CGStartBGLayer* layer = background();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(scene->IsBGLayerAnimation1End());
  EXPECT_EQ(layer->GetBackground()->getParent(), nullptr);  // hidden until the logo has gone

  scene->StartBGLayerAnimation();
  EXPECT_EQ(layer->GetBackground()->getParent(), static_cast<zivo::Node*>(layer));
  EXPECT_EQ(layer->GetOpening()->getParent(), static_cast<zivo::Node*>(layer->GetBackground()));
  EXPECT_EQ(layer->GetClouds()->getParent(), static_cast<zivo::Node*>(layer->GetBackground()));
  stepSeconds(1);
  scene->StartBGLayerAnimation();  // a second start restarts the opening
  EXPECT_FALSE(scene->IsBGLayerAnimation1End());
  // This is 2.5 s after the first start but only 1.5 s after the second. The opening ends between
  // 1.5 and 2.1 s, so one still timed from the first start would already have opened the board.
  stepSeconds(1.5);
  EXPECT_EQ(CountingUpdateScreen::s_boards, 0);
  stepSeconds(0.6);
  EXPECT_EQ(CountingUpdateScreen::s_boards, 1);
  EXPECT_EQ(layer->GetOpening()->getParent(), nullptr);
  EXPECT_EQ(layer->GetLoop()->getParent(), static_cast<zivo::Node*>(layer->GetBackground()));
  // Now 5.2 s have passed since the restart (1.5 + 0.6 + 3.1), while the board came by 2.1 s.
  stepSeconds(3.1);
  EXPECT_TRUE(scene->IsBGLayerAnimation1End());

  // Ending only detaches the background: the layer still holds it, unlike after the teardown in
  // the next test, where the getter gives null.
  scene->EndBGLayerAnimation();
  EXPECT_EQ(layer->GetBackground()->getParent(), nullptr);
}

TEST_F(CGStartBGLayerTest, LeavingTheStartScreensTearsItDownAndReturningBuildsItAnew) {
  LoginScene* scene = runRootScene();
  ASSERT_TRUE(waitForScreen(0));
  CGStartBGLayer* layer = background();
  scene->StartBGLayerAnimation();
  scene->EnterLayer(0, 1, nullptr, false);
  ASSERT_TRUE(waitForScreen(1));
  EXPECT_EQ(layer->getParent(), scene);  // 0 and 1 share it
  scene->EnterLayer(1, 4, nullptr, false);
  ASSERT_TRUE(waitForScreen(4));
  // The layer drops out of the scene and gives up its parts, but the object lives on, and the
  // return to screen 0 brings back the same pointer.
  EXPECT_EQ(layer->getParent(), nullptr);
  EXPECT_EQ(layer->GetBackground(), nullptr);
  EXPECT_EQ(layer->GetOpening(), nullptr);
  scene->EnterLayer(-1, 0, nullptr, false);
  ASSERT_TRUE(waitForScreen(0));
  EXPECT_EQ(background(), layer);
  EXPECT_NE(layer->GetBackground(), nullptr);
  EXPECT_NE(layer->GetLoop(), nullptr);
  EXPECT_FALSE(scene->IsBGLayerAnimation1End());
}

// A layout that cannot be read holds nothing up: without the opening the notice board opens at once, and
// with no clouds and no loop either the update screen may go on at once.
TEST_F(CGStartBGLayerTest, UnreadableLayoutsDoNotHoldTheUpdateScreen) {
  struct Case {
    std::vector<const char*> broken;
    // Whether the first animation counts as ended right after the start, before a single frame is
    // stepped.
    bool endsAtOnce;
  };
  const Case cases[] = {
      {{CGStartBGLayer::kOpeningLayout}, false},
      {{CGStartBGLayer::kOpeningLayout, CGStartBGLayer::kCloudLayout, CGStartBGLayer::kLoopLayout}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken.size());
    for (const char* layout : c.broken) addFile(layout, "not a layout");
    zivo::FileUtils::getInstance()->addSearchRoot(GAME_BINARY_DIR "/placeholder-art/");
    // SetUp runs once for the whole loop, so the second case would otherwise begin with the first
    // one's count.
    CountingUpdateScreen::s_boards = 0;
    LoginScene* scene = runRootScene();
    ASSERT_TRUE(waitForScreen(0));
    ASSERT_EQ(background()->GetOpening(), nullptr);
    scene->StartBGLayerAnimation();
    EXPECT_EQ(CountingUpdateScreen::s_boards, 1);
    EXPECT_EQ(scene->IsBGLayerAnimation1End(), c.endsAtOnce);
    if (!c.endsAtOnce) {
      EXPECT_TRUE(stepUntil([&] { return scene->IsBGLayerAnimation1End(); }));
    }
  }
}

}  // namespace
