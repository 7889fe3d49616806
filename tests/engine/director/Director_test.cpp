/*
 * Checks how the director and its view map a 640 x 960 design onto differently shaped frames, and
 * how the main loop drives the clock and scene changes. The mapping tests set the frame size first
 * and the design resolution after it, then read back scale, visible area, touch points or side
 * bands. The loop tests request a change and run a frame to see it take effect.
 */
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::Director;
using zivo::GLView;
using zivo::Size;
using zivo::Vec2;

class DirectorTest : public testsupport::EngineTest {
 protected:
  Director* director() { return Director::getInstance(); }
  GLView* view() { return GLView::getInstance(); }
};

// Counts exits and living instances in statics, so a test can tell that a scene was left and
// destroyed without touching a pointer that may be stale.
class ExitCounter : public zivo::Scene {
 public:
  static int s_exits;
  static int s_alive;
  static ExitCounter* create() {
    auto* scene = new ExitCounter();
    scene->init();
    // Hands the creator's reference to the pool, so the scene lives on through whoever retained it
    // and the living count can drop to 0.
    scene->autorelease();
    return scene;
  }
  ~ExitCounter() override { --s_alive; }
  void onExit() override {
    ++s_exits;
    Scene::onExit();
  }

 private:
  ExitCounter() { ++s_alive; }
};
int ExitCounter::s_exits = 0;
int ExitCounter::s_alive = 0;

struct PolicyCase {
  const char* name;
  Size frame;
  zivo::ResolutionPolicy policy;
  float scale;
  Size visible;
  Vec2 origin;
};

TEST_F(DirectorTest, FitsTheDesignResolutionIntoTheFrame) {
  // No border takes the larger of the two ratios. For 720 x 1280 these are 1.125 and 1.3333, so
  // 720 / 1.3333 = 540 points of width stay visible and the origin is (640 - 540) / 2 = 50. Show
  // all takes the smaller, 1.125, and keeps the whole design in view.
  const PolicyCase cases[] = {
      {"same shape", {640, 960}, zivo::E_RESOLUTION_NO_BORDER, 1, {640, 960}, {0, 0}},
      {"taller, no border", {720, 1280}, zivo::E_RESOLUTION_NO_BORDER, 1.3333334f, {540, 960}, {50, 0}},
      {"wider, no border", {768, 1024}, zivo::E_RESOLUTION_NO_BORDER, 1.2f, {640, 853.3333f}, {0, 53.33333f}},
      {"taller, show all", {720, 1280}, zivo::E_RESOLUTION_SHOW_ALL, 1.125f, {640, 960}, {0, 0}},
  };
  for (const PolicyCase& c : cases) {
    SCOPED_TRACE(c.name);
    view()->setFrameSize(c.frame.width, c.frame.height);
    view()->setDesignResolutionSize(640, 960, c.policy);
    EXPECT_FLOAT_EQ(view()->getScaleX(), c.scale);
    EXPECT_EQ(director()->getWinSize(), Size(640, 960));
    EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
    EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
  }
}

TEST_F(DirectorTest, FrameTouchesArriveInDesignPoints) {
  view()->setFrameSize(720, 1280);
  view()->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  Vec2 received;
  class Catcher : public zivo::Layer {
   public:
    explicit Catcher(Vec2* out) : m_out(out) {}
    bool touchBegan(zivo::Touch* touch) override {
      *m_out = touch->getLocation();
      return true;
    }

   private:
    Vec2* m_out;
  };
  zivo::Scene* scene = runScene();
  auto* catcher = new Catcher(&received);
  catcher->init();
  catcher->setTouchMode(zivo::Layer::E_TOUCHES_ONE_BY_ONE);
  catcher->setTouchEnabled(true);
  scene->addChild(catcher);
  // The scene holds the layer now, so the reference from new is given up.
  catcher->release();

  // Frame points count down from the top left, design points up from the bottom left. The corner
  // therefore becomes x = 50, the part cut off at the left, and y = 960.
  view()->handleTouchBegan(0, 0, 0);
  EXPECT_NEAR(received.x, 50, 1e-3);
  EXPECT_NEAR(received.y, 960, 1e-3);
  view()->handleTouchEnded(0, 0, 0);
  // 360 / 1.3333 + 50 = 320, and (1280 - 640) / 1.3333 = 480.
  view()->handleTouchBegan(1, 360, 640);
  EXPECT_NEAR(received.x, 320, 1e-3);
  EXPECT_NEAR(received.y, 480, 1e-3);
  view()->handleTouchEnded(1, 360, 640);
}

TEST_F(DirectorTest, SideWallpapersFillTheAreasBesideTheScaledScene) {
  view()->setFrameSize(768, 1024);
  view()->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  // The no-border scale is 1.2, while the height alone needs 1.0667. Their quotient, 0.8889,
  // shrinks the scene until its full height fits.
  float scale = (1024.0f / 960) / (768.0f / 640);
  director()->setSideWallpaper("UI/Common/w2.png", scale, 1, false);
  director()->setSideWallpaper("UI/Common/w2.png", scale, 2, false);
  const zivo::SideWallpaper* left = director()->getSideWallpaper(1);
  const zivo::SideWallpaper* right = director()->getSideWallpaper(2);
  ASSERT_TRUE(left && right);
  // The shrunk scene is 640 * 1.2 * 0.8889 = 682.67 wide, which leaves 42.67 on either side of the
  // 768 frame.
  float band = (768 - 640 * 1.2f * scale) / 2;
  EXPECT_NEAR(left->area.size.width, band, 1e-3);
  EXPECT_NEAR(left->area.origin.x, 0, 1e-3);
  EXPECT_NEAR(right->area.origin.x, 768 - band, 1e-3);
  EXPECT_EQ(right->area.size.height, 1024);
  EXPECT_EQ(left->image, "UI/Common/w2.png");
}

TEST_F(DirectorTest, AStoppedLoopRunsNoFrameAndTheClockStands) {
  runScene();
  double before = director()->getTotalTime();
  director()->stopAnimation();
  EXPECT_FALSE(director()->mainLoop(0.5f));
  EXPECT_EQ(director()->getTotalTime(), before);
  director()->startAnimation();
  EXPECT_TRUE(director()->mainLoop(0.5f));
  EXPECT_DOUBLE_EQ(director()->getTotalTime(), before + 0.5);
}

TEST_F(DirectorTest, ScenesEnterAtTheNextFrameAndLeaveWhenReplacedOrAtTheEnd) {
  // The statics outlive a single test, so both are reset before the first scene is made.
  ExitCounter::s_exits = 0;
  ExitCounter::s_alive = 0;
  ExitCounter* first = ExitCounter::create();
  director()->runWithScene(first);
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  step();
  EXPECT_EQ(director()->getRunningScene(), first);
  EXPECT_TRUE(first->isRunning());

  director()->replaceScene(ExitCounter::create());
  step();
  // One frame is enough for the old scene to exit and be destroyed; the one still alive is its
  // replacement, so first must not be used from here on.
  EXPECT_EQ(ExitCounter::s_exits, 1);
  EXPECT_EQ(ExitCounter::s_alive, 1);

  // Ending is a request too: the next loop call exits and frees the running scene and returns
  // false, as do later calls.
  director()->end();
  EXPECT_FALSE(director()->mainLoop(kFrame));
  EXPECT_TRUE(director()->hasEnded());
  EXPECT_EQ(ExitCounter::s_exits, 2);
  EXPECT_EQ(ExitCounter::s_alive, 0);
  EXPECT_FALSE(director()->mainLoop(kFrame));
}

}  // namespace
