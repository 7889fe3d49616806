/*
 * Checks the base classes that screens build on: the sliding return button, the title with its
 * separator, and pop-ups that grow, shrink and swallow touches. The slide is driven by calling the
 * animation methods directly with a fixed time step, while return taps and pop-ups run inside a
 * stepped scene. TestPopup records its hooks in a static list, so tests that read the list clear
 * it first.
 */
#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/scene/LoginScene.h"
#include "ui/screen/CGPopupLayer.h"
#include "ui/screen/CGReturnLayer.h"
#include "ui/widget/CGControlButton.h"

namespace {

class ScreenBasesTest : public testsupport::ScreenTest {};

// The slide covers 320 units, from -312 to 8. Steps of 0.05 s in 0.2 s take a quarter each, so
// progress falls from 1 to 0.75, 0.5, 0.25 and 0, and the update that reaches 0 already answers
// false.
TEST_F(ScreenBasesTest, ReturnButtonSlidesInFourFramesOfAFifth) {
  CGReturnLayer* layer = CGReturnLayer::create(9, 4);
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->StartAnimateIn());
  EXPECT_FLOAT_EQ(layer->GetReturnButton()->getPositionX(), -312);
  std::vector<float> progress;
  std::vector<bool> running;
  for (int frame = 0; frame < 4; ++frame) {
    running.push_back(layer->UpdateAnimateIn(0.05f));
    progress.push_back(layer->GetProgress());
  }
  EXPECT_EQ(running, (std::vector<bool>{true, true, true, false}));
  EXPECT_FLOAT_EQ(progress[0], 0.75f);
  EXPECT_FLOAT_EQ(progress[1], 0.5f);
  EXPECT_FLOAT_EQ(progress[2], 0.25f);
  EXPECT_FLOAT_EQ(progress[3], 0);
  EXPECT_EQ(layer->GetReturnButton()->getPosition(), zivo::Vec2(8, 735));

  ASSERT_TRUE(layer->StartAnimateOut());
  // Starts at 1 because the last update answers false and is not counted by the loop: three true
  // answers and the final one make four.
  int frames = 1;
  while (layer->UpdateAnimateOut(0.05f)) ++frames;
  EXPECT_EQ(frames, 4);
  EXPECT_FLOAT_EQ(layer->GetReturnButton()->getPositionX(), -312);

  // With animation off, both starts answer false, which tells the caller that there is nothing to
  // update.
  layer->SetAnimate(false);
  EXPECT_FALSE(layer->StartAnimateIn());
  EXPECT_FALSE(layer->StartAnimateOut());
}

class ReturnTest : public testsupport::ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  // Static because the factory lambda below captures nothing: it reads the back id from here and
  // leaves the created layer here for the tap.
  static inline CGReturnLayer* s_return = nullptr;
  static inline int s_back = 0;
};

TEST_P(ReturnTest, ReturnButtonEntersTheBackScreenUnlessItIsNegative) {
  s_back = GetParam();
  CGScreenFactories::SetScreen(
      9, []() -> CGScreenLayer* { return s_return = CGReturnLayer::create(9, s_back); });
  CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
  LoginScene* scene = runRootScene();
  scene->EnterLayer(-1, 9, nullptr, false);
  // The slide needs 12 frames of 1/60 s; 20 leave room for the frames of the switch itself, so the
  // button is at rest when tapped.
  step(20);
  ASSERT_EQ(scene->GetCurrentLayer(), 9);
  tapNode(s_return->GetReturnButton());
  step(20);
  EXPECT_EQ(scene->GetCurrentLayer(), s_back < 0 ? 9 : s_back);
}

INSTANTIATE_TEST_SUITE_P(BackIds, ReturnTest, ::testing::Values(-1, 4));

TEST_F(ScreenBasesTest, TitleImageAndSeparator) {
  CGTitledLayer* untitled = CGTitledLayer::create();
  EXPECT_EQ(untitled->GetTitleSprite(), nullptr);
  // An empty title creates nothing; the separator arrives with the first real title.
  untitled->SetTitle("");
  EXPECT_EQ(untitled->GetSeparatorSprite(), nullptr);
  untitled->SetTitle("UI/Common/CancelBtn1.png");
  ASSERT_NE(untitled->GetSeparatorSprite(), nullptr);
  ASSERT_NE(untitled->GetTitleSprite(), nullptr);
  EXPECT_EQ(untitled->GetTitleSprite()->getPosition(), zivo::Vec2(320, 793));
  zivo::Sprite* first = untitled->GetTitleSprite();
  // Once a title is set, an empty one is ignored rather than removing it: the same sprite object
  // stays.
  untitled->SetTitle("");
  EXPECT_EQ(untitled->GetTitleSprite(), first);
  untitled->SetTitle("UI/Common/ConfirmBtn1.png");
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(untitled->GetTitleSprite()->getFileName().find("ConfirmBtn1.png") != std::string::npos, true);
}

class TestPopup : public CGPopupLayer {
 public:
  // The root is added before the pop-up joins a scene, because appearing starts at that moment and
  // already scales the root.
  static TestPopup* create(bool animated, bool withRoot) {
    auto* popup = new TestPopup(animated);
    bool made = popup->init();
    if (made && withRoot) {
      popup->m_root = zivo::Sprite::create("UI/Common/MessageBoxBG.png");
      popup->m_root->setPosition(300, 400);
      popup->addChild(popup->m_root);
    }
    return zivo::finishCreate(popup, made);
  }
  zivo::Node* GetRoot() override { return m_root; }
  void onAppeared() override { hooks.push_back("appeared"); }
  void onBeginDisappear() override { hooks.push_back("begin"); }
  void onDisappeared() override { hooks.push_back("disappeared"); }
  static inline std::vector<std::string> hooks;

 private:
  // Growth starts at (100, 100), away from the root's resting place at (300, 400), so the tests
  // can tell the two ends of the movement apart.
  explicit TestPopup(bool animated) : CGPopupLayer(animated, zivo::Vec2(100, 100)) {}
  zivo::Node* m_root = nullptr;
};

TEST_F(ScreenBasesTest, PopupGrowsFromItsStartPointAndRemovesItselfAfterShrinking) {
  // A pop-up may have no root; the hooks and the removal must work the same way without one.
  for (bool withRoot : {true, false}) {
    TestPopup::hooks.clear();
    zivo::Scene* scene = runScene();
    TestPopup* popup = TestPopup::create(true, withRoot);
    // The pop-up removes itself from the scene when it has shrunk; this reference keeps it alive
    // for the checks afterwards.
    popup->retain();
    scene->addChild(popup);
    EXPECT_FLOAT_EQ(popup->GetProgress(), 0.0001f);
    if (withRoot) {
      EXPECT_FLOAT_EQ(popup->GetRoot()->getScale(), 0.0001f);
    }
    step(12);  // 12 frames of 1/60 s: 0.2 s
    EXPECT_EQ(TestPopup::hooks, std::vector<std::string>{"appeared"});
    if (withRoot) {
      EXPECT_EQ(popup->GetRoot()->getPosition(), zivo::Vec2(300, 400));
    }
    popup->Disappear();
    step(13);
    EXPECT_EQ(TestPopup::hooks, (std::vector<std::string>{"appeared", "begin", "disappeared"}));
    EXPECT_EQ(popup->getParent(), nullptr);
    if (withRoot) {
      // A remainder of 0.0001 of the way from (300, 400) would be 0.02 by 0.03 units, which the
      // tolerance of 0.05 accepts.
      EXPECT_TRUE(popup->GetRoot()->getPosition().fuzzyEquals(zivo::Vec2(100, 100), 0.05f));
    }
    popup->release();
  }
}

TEST_F(ScreenBasesTest, StillPopupAppearsAtOnceAndSwallowsTouches) {
  TestPopup::hooks.clear();
  zivo::Scene* scene = runScene();
  auto* below = CGControlButton::create(zivo::Scale9Sprite::create("UI/Common/ConfirmBtn1.png"));
  below->setPosition(320, 480);
  scene->addChild(below);
  int clicks = 0;
  // Counts through a pointer to the test's local variable, which has to be set before the first
  // tap.
  struct Counter : zivo::Layer {
    int* clicks = nullptr;
    void onClick(zivo::Ref*, unsigned) { ++*clicks; }
  };
  auto* counter = new Counter();
  counter->init();
  counter->autorelease();
  counter->clicks = &clicks;
  scene->addChild(counter);
  below->addTargetWithActionForControlEvents(counter, &Counter::onClick,
                                             zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  step();
  // This tap proves that the button reacts when uncovered, so an unchanged count later can be put
  // down to the pop-up.
  tap({320, 480});
  EXPECT_EQ(clicks, 1);

  TestPopup* popup = TestPopup::create(false, true);
  popup->retain();
  scene->addChild(popup);
  // No frame has been stepped since addChild: without animation, appearing completes inside that
  // call, and Disappear below detaches just as directly.
  EXPECT_EQ(TestPopup::hooks, std::vector<std::string>{"appeared"});
  step();
  tap({320, 480});
  EXPECT_EQ(clicks, 1) << "the pop-up swallows the touch before the button below";
  popup->Disappear();
  EXPECT_EQ(popup->getParent(), nullptr);
  popup->release();
  step();
  // The same tap reaches the button again, so the pop-up has stopped taking touches once detached.
  tap({320, 480});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenBasesTest, PopupCallbackIsReplacedOrCleared) {
  TestPopup* popup = TestPopup::create(false, false);
  auto* target = fakes::FakeScreen::create(1);
  // A target without a function does not count as a callback, so GetCallback answers null rather
  // than an object that cannot be invoked.
  popup->SetCallback(CommonCallBack(target, nullptr));
  EXPECT_EQ(popup->GetCallback(), nullptr);
  struct Target : zivo::Layer {
    bool done(void*) { return true; }
  };
  auto* other = new Target();
  other->init();
  other->autorelease();
  popup->SetCallback(other, &Target::done);
  ASSERT_NE(popup->GetCallback(), nullptr);
  // The result of the target's method comes back through invoke.
  EXPECT_TRUE(popup->GetCallback()->invoke(nullptr));
}

}  // namespace
