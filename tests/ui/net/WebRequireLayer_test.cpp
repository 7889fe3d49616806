/*
 * Checks the overlay that covers the screen during a web request: its delayed fade-in, its turning
 * symbol and its hold on touches. Time is fed to the overlay directly through exec, so exact
 * moments of the fade can be compared. For the touches, two buttons share one spot, one below the
 * overlay and one above it, and click counters show which of them got the tap.
 */
#include "ui/net/WebRequireLayer.h"

#include <gtest/gtest.h>

#include "engine/control/Control.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "ui/net/WebRequireButton.h"
#include "ui/widget/CGControlButton.h"

namespace {

class Clicks : public zivo::Ref {
 public:
  Clicks() { retain(); }  // lives on the stack; never released to zero
  void onClick(zivo::Ref*, unsigned) { ++m_count; }
  int m_count = 0;
};

class WebRequireLayerTest : public testsupport::EngineTest {
 protected:
  // Size and position are the same for each button, so only the stacking order decides who gets a
  // tap at (320, 480).
  CGControlButton* addButton(zivo::Scene* scene, CGControlButton* button, Clicks& clicks) {
    button->setPreferredSize(zivo::Size(100, 60));
    button->setPosition(zivo::Vec2(320, 480));
    button->addTargetWithActionForControlEvents(&clicks, &Clicks::onClick, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    scene->addChild(button);
    return button;
  }
};

TEST_F(WebRequireLayerTest, StaysInvisibleThenFadesInAndTurns) {
  zivo::Scene* scene = runScene();
  WebRequireLayer* overlay = WebRequireLayer::create();
  ASSERT_TRUE(overlay && overlay->GetMask() && overlay->GetLoading());
  scene->addChild(overlay);
  struct Case {
    float at;
    int opacity;
  };
  // The fade runs from 0.3 s to 0.45 s. At 0.375 s it is half done, and 255 * 0.5 = 127.5 is cut
  // to 127.
  const Case cases[] = {{0.3f, 0}, {0.375f, 127}, {0.45f, 255}, {1.0f, 255}};
  float elapsed = 0;
  for (const Case& c : cases) {
    // The table holds absolute times while exec takes a step, so the steps are 0.3, 0.075, 0.075
    // and 0.55 s.
    overlay->exec(c.at - elapsed);
    elapsed = c.at;
    EXPECT_EQ(overlay->GetMask()->getOpacity(), c.opacity) << c.at;
    EXPECT_EQ(overlay->GetLoading()->getOpacity(), c.opacity) << c.at;
  }
  // The steps add up to one second, which gives -500 degrees; the angle is not wrapped at 360.
  EXPECT_FLOAT_EQ(overlay->GetLoading()->getRotation(), -500.0f);

  scene->removeChild(overlay, false);
  scene->addChild(overlay);
  EXPECT_EQ(overlay->GetMask()->getOpacity(), 0) << "each entry starts over";
  EXPECT_FLOAT_EQ(overlay->GetElapsed(), 0);
}

TEST_F(WebRequireLayerTest, SwallowsTouchesAtOnceButNotThoseOfItsButton) {
  zivo::Scene* scene = runScene();
  Clicks below, above;
  CGControlButton* plain = addButton(scene, CGControlButton::create("plain", "Arial", 20), below);
  scene->addChild(WebRequireLayer::create());
  step();
  tapNode(plain);
  EXPECT_EQ(below.m_count, 0) << "swallowed while the overlay is still invisible";

  // Added after the overlay, and so above it. The tap must reach this button alone: the overlay
  // lets it through to its own button but still shields the plain one.
  addButton(scene, WebRequireButton::create("cancel", "Arial", 20), above);
  step();
  tap({320, 480});
  EXPECT_EQ(above.m_count, 1);
  EXPECT_EQ(below.m_count, 0);
}

}  // namespace
