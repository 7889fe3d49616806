/*
 * Checks which control events a button sends for taps, drags, cancelled touches and refused
 * touches, and when the click sound plays. A recorder layer is both the target of the button's
 * events and the layer below it, so it sees what the button reports as well as what the button
 * lets through. The sound hook stores how many events had arrived when it ran, which gives the
 * order of sound and handler. With the touch move switch on, a drift of more than 10 points turns
 * a click into a drag.
 */
#include "ui/widget/CGControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class Recorder : public zivo::Layer {
 public:
  static Recorder* create() {
    auto* recorder = new Recorder();
    return zivo::finishCreate(recorder, recorder->init());
  }
  void onEvent(zivo::Ref*, unsigned event) { events.push_back(event); }
  // Accepts the touch, so a tap that passes the button is counted here once. It is reached only
  // after a test enables touches on this layer.
  bool touchBegan(zivo::Touch*) override {
    ++reachedBelow;
    return true;
  }
  std::vector<unsigned> events;
  int reachedBelow = 0;
};

// Covers the eight lowest bits. Each event is one bit, from 1 for touch down to 128 for cancel, so
// a single registration records them all in order.
constexpr unsigned kAll = 0xFF;

class CGControlButtonTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::Scene* scene = runScene();
    m_recorder = Recorder::create();
    scene->addChild(m_recorder);
    m_button = CGControlButton::create(zivo::Scale9Sprite::create("UI/Common/ConfirmBtn1.png"));
    ASSERT_NE(m_button, nullptr);
    m_button->setAdjustBackgroundImage(false);
    m_button->setPosition(320, 480);  // 140 x 60: x 250..390, y 450..510
    m_button->addTargetWithActionForControlEvents(m_recorder, &Recorder::onEvent, kAll);
    m_recorder->addChild(m_button);
    // The player is static and the lambda holds this fixture, so TearDown must unset it before the
    // fixture goes.
    CGControlButton::SetSoundEffectPlayer([this](int effect) {
      m_sounds.push_back(effect);
      m_eventsAtSound = m_recorder->events.size();
    });
    step();
  }
  void TearDown() override {
    CGControlButton::SetSoundEffectPlayer(nullptr);
    EngineTest::TearDown();
  }

  CGControlButton* m_button = nullptr;
  Recorder* m_recorder = nullptr;
  std::vector<int> m_sounds;
  size_t m_eventsAtSound = 0;
};

TEST_F(CGControlButtonTest, TapIsTouchDownThenTouchUpInsideWithTheSoundBeforeTheHandler) {
  tap({320, 480});
  // Event 1 is touch down and 32 touch up inside. The sound saw one recorded event, so it played
  // between the two.
  EXPECT_EQ(m_recorder->events, (std::vector<unsigned>{1, 32}));
  EXPECT_EQ(m_sounds, std::vector<int>{0});
  EXPECT_EQ(m_eventsAtSound, 1u) << "the sound plays before touch up inside is sent";
  EXPECT_FALSE(m_button->isHighlighted());
  EXPECT_FALSE(m_button->isPushed());
}

struct DriftCase {
  const char* name;
  bool touchMoveSwitch;
  std::vector<zivo::Vec2> moves;
  std::vector<unsigned> events;  // after touch down (1)
  bool click;
};

// Test names show a case by its name, not its bytes.
void PrintTo(const DriftCase& c, std::ostream* out) { *out << c.name; }

class CGControlButtonDriftTest : public CGControlButtonTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(CGControlButtonDriftTest, Drift) {
  const DriftCase& c = GetParam();
  m_button->setEnableTouchMove(c.touchMoveSwitch);
  zivo::Vec2 last(320, 480);
  touchDown(last);
  // The assignment remembers the last point, so the finger is lifted where the drag ended. Without
  // moves it would be lifted at the start point.
  for (const zivo::Vec2& point : c.moves) touchMove(last = point);
  touchUp(last);
  std::vector<unsigned> expected{1};
  expected.insert(expected.end(), c.events.begin(), c.events.end());
  EXPECT_EQ(m_recorder->events, expected);
  EXPECT_EQ(m_sounds.size(), c.click ? 1u : 0u);
}

// With the switch on, 331 - 320 = 11 exceeds the limit of 10: the button sends 16 once, ignores
// the return and ends with 64. At 330 the drift is exactly 10 and still a click, and moves inside
// send nothing. With the switch off only the button's area counts: moves inside send 2, y 600 lies
// above the top edge at 510 and sends 16, and coming back sends 8.
INSTANTIATE_TEST_SUITE_P(
    Table, CGControlButtonDriftTest,
    ::testing::Values(
        // Drift of 11 points and back: with the switch on it is no click any more.
        DriftCase{"SwitchOnDrift11", true, {{331, 480}, {320, 480}}, {16, 64}, false},
        DriftCase{"SwitchOnDrift10KeepsTheClick", true, {{330, 480}, {320, 480}}, {32}, true},
        DriftCase{"SwitchOffDrift11", false, {{331, 480}, {320, 480}}, {2, 2, 32}, true},
        // Leaving: drag exit once, then drag outside only while the switch is off.
        DriftCase{"SwitchOffLeaves", false, {{320, 600}, {320, 620}}, {16, 4, 64}, false},
        DriftCase{"SwitchOnLeaves", true, {{320, 600}, {320, 620}}, {16, 64}, false},
        DriftCase{"SwitchOffLeavesAndComesBack", false, {{320, 600}, {320, 480}}, {16, 8, 32}, true}),
    [](const ::testing::TestParamInfo<DriftCase>& info) { return info.param.name; });

TEST_F(CGControlButtonTest, DisabledOrInvisibleButtonLetsTheTouchThrough) {
  // The recorder below takes the touches the button refuses.
  m_recorder->setTouchEnabled(true);
  m_recorder->setTouchMode(zivo::Layer::E_TOUCHES_ONE_BY_ONE);
  // The larger number puts the layer behind the button, so it gets only the touches the button has
  // refused.
  m_recorder->setTouchPriority(10);
  step();
  m_button->setEnabled(false);
  tap({320, 480});
  // Enabled again before hiding, so the second tap is refused for being invisible and for nothing
  // else.
  m_button->setEnabled(true);
  m_button->setVisible(false);
  tap({320, 480});
  EXPECT_TRUE(m_recorder->events.empty());
  EXPECT_EQ(m_recorder->reachedBelow, 2);
  EXPECT_TRUE(m_sounds.empty());
}

TEST_F(CGControlButtonTest, CancelledTouchSendsCancelAndNoClick) {
  touchDown({320, 480});
  touchCancel({320, 480});
  EXPECT_EQ(m_recorder->events, (std::vector<unsigned>{1, 128}));
  EXPECT_TRUE(m_sounds.empty());
  EXPECT_FALSE(m_button->isPushed());
}

TEST_F(CGControlButtonTest, MovedStateIsClearedAtTheNextTouch) {
  m_button->setEnableTouchMove(true);
  touchDown({320, 480});
  // A drift of 20 points is over the limit, so this touch ends as moved. The flag survives the
  // touch up, and the next touch has to reset it or the following tap would not click.
  touchMove({340, 480});
  touchUp({340, 480});
  EXPECT_TRUE(m_button->isMoved());
  m_recorder->events.clear();
  tap({320, 480});
  EXPECT_EQ(m_recorder->events, (std::vector<unsigned>{1, 32}));
}

TEST_F(CGControlButtonTest, FactoryWithoutBackgroundAnswersNull) {
  EXPECT_EQ(CGControlButton::create(nullptr), nullptr);
  // A valid second sprite does not make up for a null first argument. The form with a text,
  // checked next, needs no sprite from the caller.
  EXPECT_EQ(CGControlButton::create(nullptr, zivo::Scale9Sprite::create()), nullptr);
  EXPECT_NE(CGControlButton::create("OK", "Thonburi", 20), nullptr);
}

}  // namespace
