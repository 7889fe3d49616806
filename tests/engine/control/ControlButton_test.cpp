/*
 * Sends simulated touches to a ControlButton and checks the event codes it reports, along with its
 * scale, its size and the background and title of its current state. The fixture places one button
 * and one listener on a running scene. The listener stores the codes in arrival order, and the
 * tests compare that list with the sequence a touch should produce. Touch points share the
 * button's coordinates, centred on (320, 480).
 */
#include "engine/control/ControlButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class Target : public zivo::Layer {
 public:
  static Target* create() {
    auto* target = new Target();
    return zivo::finishCreate(target, target->init());
  }
  void onEvent(zivo::Ref*, unsigned event) {
    events.push_back(event);
    // The code is stored before the button is removed, so the removal test still finds 32 at the
    // end of the list. The pointer must be set before this flag is used.
    if (removeOnUp && event == zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE) button->removeFromParent();
  }
  std::vector<unsigned> events;
  bool removeOnUp = false;
  zivo::ControlButton* button = nullptr;
};

class ControlButtonTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::Scene* scene = runScene();
    m_target = Target::create();
    scene->addChild(m_target);
    m_button = zivo::ControlButton::create(zivo::Scale9Sprite::create("UI/Common/ConfirmBtn1.png"));
    m_button->setAdjustBackgroundImage(false);
    m_button->setPosition(320, 480);
    // The mask 0xFF covers the eight event bits 1 to 128, so whatever the button sends within them
    // lands in one list.
    m_button->addTargetWithActionForControlEvents(m_target, &Target::onEvent, 0xFF);
    m_target->button = m_button;
    scene->addChild(m_button);
    step();
  }
  Target* m_target = nullptr;
  zivo::ControlButton* m_button = nullptr;
};

// A button that does not zoom keeps the scale it was given through its touches (an invisible button stretched
// over a picture).
TEST_F(ControlButtonTest, ButtonWithoutZoomKeepsItsScale) {
  m_button->setZoomOnTouchDown(false);
  m_button->setScale(3);
  touchDown({320, 480});
  EXPECT_EQ(m_button->getScale(), 3);
  touchUp({320, 480});
  EXPECT_EQ(m_button->getScale(), 3);
  EXPECT_EQ(m_target->events.back(), 32u);
}

TEST_F(ControlButtonTest, StandardEventsOfATouch) {
  touchDown({320, 480});
  EXPECT_TRUE(m_button->isHighlighted());
  EXPECT_EQ(m_button->getScale(), zivo::ControlButton::kZoomScale);
  // Each call adds one code: the touch down gave 1, a move inside gives 2, leaving gives 16, a
  // move outside gives 4, coming back gives 8 and the release inside gives 32.
  touchMove({330, 480});
  touchMove({320, 700});
  touchMove({320, 710});
  touchMove({320, 480});
  touchUp({320, 480});
  EXPECT_EQ(m_target->events, (std::vector<unsigned>{1, 2, 16, 4, 8, 32}));
  EXPECT_EQ(m_button->getScale(), 1);
  m_target->events.clear();
  touchDown({320, 480});
  touchUp({320, 700});
  touchDown({320, 480});
  touchCancel({320, 480});
  EXPECT_EQ(m_target->events, (std::vector<unsigned>{1, 64, 1, 128}));
}

TEST_F(ControlButtonTest, SizeFollowsThePreferredSizeOrTheBackground) {
  EXPECT_EQ(m_button->getContentSize(), zivo::Size(140, 60));
  m_button->setPreferredSize(zivo::Size(200, 80));
  EXPECT_EQ(m_button->getContentSize(), zivo::Size(200, 80));
  m_button->setAdjustBackgroundImage(true);
  m_button->setTitleForState("A much longer title than fits", zivo::E_CONTROL_STATE_NORMAL);
  EXPECT_GT(m_button->getContentSize().width, 200);
}

TEST_F(ControlButtonTest, BackgroundAndTitlePerStateFallBackToNormal) {
  auto* pressed = zivo::Scale9Sprite::create("UI/Common/ConfirmBtn2.png");
  m_button->setBackgroundSpriteForState(pressed, zivo::E_CONTROL_STATE_HIGHLIGHTED);
  m_button->setTitleForState("down", zivo::E_CONTROL_STATE_HIGHLIGHTED);
  // Registering a sprite for another state must not change what is shown now; the swap comes with
  // the state change below.
  EXPECT_NE(m_button->getBackgroundSprite(), pressed);
  m_button->setHighlighted(true);
  EXPECT_EQ(m_button->getBackgroundSprite(), pressed);
  EXPECT_EQ(static_cast<zivo::LabelTTF*>(m_button->getTitleLabel())->getString(), "down");
  m_button->setHighlighted(false);
  m_button->setEnabled(false);
  // No sprite was registered for the disabled state, so the lookup ends at the normal one.
  EXPECT_EQ(m_button->getBackgroundSprite(), m_button->getBackgroundSpriteForState(zivo::E_CONTROL_STATE_NORMAL));
  EXPECT_EQ(m_button->getState(), zivo::E_CONTROL_STATE_DISABLED);
}

TEST_F(ControlButtonTest, HandlerMayRemoveTheButtonAndHandlersCanBeUnbound) {
  m_target->removeOnUp = true;
  // The extra reference keeps the button alive once its handler has taken it off the scene, so its
  // parent can still be read afterwards.
  m_button->retain();
  tap({320, 480});
  EXPECT_EQ(m_button->getParent(), nullptr);
  EXPECT_EQ(m_target->events, (std::vector<unsigned>{1, 32}));
  m_button->release();
}

TEST_F(ControlButtonTest, RemovedHandlerIsNotCalled) {
  // Unbinds one bit of the 0xFF mask; the others stay bound, which is why the tap still reports 32
  // but no 1.
  m_button->removeTargetWithActionForControlEvents(m_target, &Target::onEvent, zivo::E_CONTROL_EVENT_TOUCH_DOWN);
  tap({320, 480});
  EXPECT_EQ(m_target->events, std::vector<unsigned>{32});
  EXPECT_FALSE(m_button->hasHandler(m_target, static_cast<zivo::ControlHandler>(&Target::onEvent), 1));
}

}  // namespace
