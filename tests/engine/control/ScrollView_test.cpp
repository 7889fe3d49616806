/*
 * Checks how a ScrollView limits, drags, animates and bounces its content offset. The offset is
 * the position of the content's lower edge relative to the view, so a list taller than its view
 * rests between a negative value, its top, and 0, its bottom. Tests build a view on a running
 * scene, set an offset or drag a simulated finger, then read the offset back, stepping frames
 * where the movement takes time.
 */
#include "engine/control/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::ScrollView;
using zivo::Size;
using zivo::Vec2;

// Counts every offset it is given.
class CountingScrollView : public ScrollView {
 public:
  static CountingScrollView* create(const Size& viewSize) {
    auto* view = new CountingScrollView();
    return zivo::finishCreate(view, view->initWithViewSize(viewSize, nullptr));
  }
  // An animated request is passed on without being recorded, so the list holds just the immediate
  // offsets that the running animation sets through this override.
  void setContentOffset(const Vec2& offset, bool animated = false) override {
    if (!animated) offsets.push_back(offset);
    ScrollView::setContentOffset(offset, animated);
  }
  std::vector<Vec2> offsets;
};

class ScrollViewTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = runScene();
  }
  ScrollView* makeList(float viewHeight, float contentHeight) {
    ScrollView* view = ScrollView::create(Size(640, viewHeight));
    // The view covers y from 174 up to 174 + viewHeight, 764 for a height of 590. Touches meant to
    // hit it must start in that band.
    view->setPosition(0, 174);
    view->setContentSize(Size(640, contentHeight));
    view->setDirection(ScrollView::E_DIRECTION_VERTICAL);
    view->setBounceable(false);
    m_scene->addChild(view);
    return view;
  }
  // Leaves the finger down at toY, so the caller has to end the touch. With 300, 200 and 10 steps
  // the moves go 290, 280 and so on to 200.
  void drag(float fromY, float toY, int steps) {
    touchDown(Vec2(320, fromY));
    for (int i = 1; i <= steps; ++i) touchMove(Vec2(320, fromY + (toY - fromY) * i / steps));
  }
  zivo::Scene* m_scene = nullptr;
};

struct ClampCase {
  const char* name;
  float viewHeight, contentHeight, asked, expected;
};

TEST_F(ScrollViewTest, OffsetsAreClampedToTheContentAlsoWhenItIsShorterThanTheView) {
  // The lowest offset is view height minus content height: 590 - 640 = -50. For content of 100
  // that gives 490, and both ends of the range collapse onto it.
  const ClampCase cases[] = {
      {"top of a taller list", 590, 640, -50, -50},
      {"past the top", 590, 640, -500, -50},
      {"past the bottom", 590, 640, 30, 0},
      {"content shorter than the view stays at the top", 590, 100, -900, 490},
      {"short content cannot move down either", 590, 100, 0, 490},
      {"content of the view's size", 590, 590, -10, 0},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollView* view = makeList(c.viewHeight, c.contentHeight);
    view->setContentOffset(Vec2(0, c.asked));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, c.expected));
    view->removeFromParent();
  }
}

TEST_F(ScrollViewTest, ATouchDragsOnlyAfterTheThresholdAndInItsDirection) {
  ScrollView* view = makeList(590, 1000);
  view->setContentOffset(Vec2(0, -410));
  drag(300, 305, 1);
  EXPECT_TRUE(view->isDragging());
  EXPECT_FALSE(view->isTouchMoved());
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -410));
  // This move passes the threshold and becomes the new starting point without shifting the
  // content. The next one adds 360 - 320 = 40, giving -410 + 40 = -370; the sideways part is
  // ignored.
  touchMove(Vec2(340, 320));
  touchMove(Vec2(400, 360));
  EXPECT_TRUE(view->isTouchMoved());
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -370));
  touchUp(Vec2(400, 360));
  EXPECT_FALSE(view->isDragging());
  step(120);
  EXPECT_LE(view->getContentOffset().y, 0);
  EXPECT_GT(view->getContentOffset().y, -370);
}

TEST_F(ScrollViewTest, AnAnimatedOffsetPassesThroughTheVirtualSetterEveryFrame) {
  CountingScrollView* view = CountingScrollView::create(Size(640, 590));
  view->setContentSize(Size(640, 1000));
  m_scene->addChild(view);
  view->setContentOffset(Vec2(0, -300), true);
  step(9);
  EXPECT_EQ(view->offsets.size(), 9u);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
  // Index 4 is the fifth of nine frames, so a linear movement has covered 5/9 of the way, about
  // -166.7.
  EXPECT_NEAR(view->offsets[4].y, -300.0f * 5 / 9, 1e-3);
}

TEST_F(ScrollViewTest, ABouncingViewSlidesBackAfterADragPastItsEdge) {
  ScrollView* view = makeList(590, 1000);
  view->setBounceable(true);
  view->setContentOffset(Vec2(0, -410));
  // The offset starts at its lower limit, 590 - 1000 = -410, so dragging down pulls the content
  // past its edge.
  drag(300, 200, 10);
  EXPECT_LT(view->getContentOffset().y, -410);
  touchUp(Vec2(320, 200));
  step(60);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -410));
}

TEST_F(ScrollViewTest, TouchesOffOrOutsideTheViewLeaveItAlone) {
  ScrollView* view = makeList(590, 1000);
  view->setContentOffset(Vec2(0, -410));
  // From 100 to 160 the finger stays below the view's lower edge at 174.
  drag(100, 160, 3);
  EXPECT_FALSE(view->isDragging());
  touchUp(Vec2(320, 160));
  view->setTouchEnabled(false);
  drag(300, 360, 3);
  touchUp(Vec2(320, 360));
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -410));
}

}  // namespace
