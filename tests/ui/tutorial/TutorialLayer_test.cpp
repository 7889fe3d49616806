/*
 * Checks the tutorial overlay from its parts up to the whole: the arithmetic of the hole mask, the
 * reading of the steps file, and the layer that shows the steps over a fake home screen.
 * ShowTutorial reads the steps for the player's current stage and starts at the first. Taps or a
 * bound control then move on, and after the last step the layer hides, stays attached to the root
 * scene and runs the finish callback. The file and the stage must therefore be in place before the
 * tutorial is shown. Positions are in points on a 640 by 960 screen, while the mask counts in
 * cells of 10 points.
 */
#include "ui/tutorial/TutorialLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/FakeOverlays.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/tutorial/CGTutorialHoleMask.h"
#include "ui/tutorial/CGTutorialInfoFile.h"
#include "ui/tutorial/TutorialDialogNode.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"

namespace {

using Mask = CGTutorialHoleMask;

TEST(TutorialHoleMask, RoundsHalfUpAndPlacesTheHoleInRowsFromTheTop) {
  struct Case {
    float value;
    int rounded;
  };
  // Halves go up, also below zero: -0.5 gives 0, not -1, while 2.49 stays at 2.
  for (const Case& c : {Case{2.5f, 3}, Case{2.49f, 2}, Case{0, 0}, Case{9.99f, 10}, Case{-0.5f, 0}}) {
    EXPECT_EQ(Mask::roundingInt(c.value), c.rounded) << c.value;
  }
  // The rect holds the centre and the size of a hole. The expected columns and rows include x0 and
  // y0 but not x1 and y1.
  struct Bounds {
    zivo::Rect rect;
    int x0, x1, y0, y1;
  };
  // In the first case x runs from 220 to 420, giving columns 22 to 42. y runs from 430 to 530, and
  // counted from the top of 960 that is rows 43 to 53. The other two touch the bottom left and top
  // right corners, where a hole is still allowed.
  const Bounds cases[] = {
      {{320, 480, 200, 100}, 22, 42, 43, 53},
      {{50, 50, 100, 100}, 0, 10, 86, 96},
      {{635, 955, 10, 10}, 63, 64, 0, 1},
  };
  for (const Bounds& c : cases) {
    Mask::Bounds hole = Mask::HoleBounds(c.rect);
    EXPECT_EQ((std::vector<int>{hole.x0, hole.x1, hole.y0, hole.y1}),
              (std::vector<int>{c.x0, c.x1, c.y0, c.y1}));
  }
}

TEST(TutorialHoleMask, ClearsTheHoleFramesItsBorderAndRefusesHolesOutsideThePicture) {
  Mask mask;
  ASSERT_TRUE(mask.Paint({320, 480, 200, 100}, false));
  // These five cells straddle the edges of the hole: column 22 and row 43 are the first inside,
  // column 42 and row 53 the first outside.
  EXPECT_EQ(mask.At(21, 43), Mask::kDim);
  EXPECT_EQ(mask.At(22, 43), Mask::kClear);
  EXPECT_EQ(mask.At(41, 52), Mask::kClear);
  EXPECT_EQ(mask.At(42, 52), Mask::kDim);
  EXPECT_EQ(mask.At(30, 53), Mask::kDim);
  const uint8_t* bytes = static_cast<const uint8_t*>(mask.Data());
  EXPECT_EQ((std::vector<uint8_t>(bytes, bytes + 4)), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x55}));

  // The same mask is painted again, now with a frame. The frame takes the outermost cells of the
  // hole itself, so the corners that were clear a moment ago are kFrame and only the inner cells
  // stay clear.
  ASSERT_TRUE(mask.Paint({320, 480, 200, 100}, true));
  EXPECT_EQ(mask.At(22, 43), Mask::kFrame);
  EXPECT_EQ(mask.At(41, 52), Mask::kFrame);
  EXPECT_EQ(mask.At(30, 43), Mask::kFrame);
  EXPECT_EQ(mask.At(30, 47), Mask::kClear);
  EXPECT_EQ(mask.At(22, 47), Mask::kFrame);

  // Each rect crosses one edge of the screen: left at -30, top at 990, right at 670 and bottom at
  // -30.
  for (zivo::Rect outside : {zivo::Rect(20, 480, 100, 100), zivo::Rect(320, 940, 100, 100),
                             zivo::Rect(620, 480, 100, 100), zivo::Rect(320, 20, 100, 100)}) {
    EXPECT_FALSE(mask.Paint(outside, false));
  }
  // The bounds have to be checked before the first cell is written, or a refused hole would leave
  // a half-painted mask behind.
  EXPECT_EQ(mask.At(22, 43), Mask::kFrame) << "a refused hole leaves the pixels";
}

TEST(TutorialInfoFile, ShippedStepsReadAndTheirHolesFitTheScreen) {
  for (int stage : {0, 1}) {
    std::vector<TutorialInfo> steps;
    ASSERT_TRUE(CGTutorialInfoFile::Read(testsupport::resourcePath(LoginScene::kTutorialFile), stage, steps));
    // Without this, an empty list would let the loop below pass with nothing checked.
    EXPECT_FALSE(steps.empty()) << stage;
    CGTutorialHoleMask mask;
    for (const TutorialInfo& step : steps) {
      // A plain step has no hole, so its rect is not meant for Paint.
      if (step.m_type == TutorialInfo::E_PLAIN) continue;
      EXPECT_TRUE(mask.Paint(step.m_rect, step.m_frame == 1)) << step.m_text;
    }
  }
  // These values belong to the second and third steps of stage 0 in the shipped file, so editing
  // those steps means adjusting them here.
  std::vector<TutorialInfo> steps;
  ASSERT_TRUE(CGTutorialInfoFile::Read(testsupport::resourcePath(LoginScene::kTutorialFile), 0, steps));
  EXPECT_EQ(steps[2].m_position, zivo::Vec2(320, 600)) << "a position of its own";
  EXPECT_EQ(steps[2].m_rect.size.width, 640);
  EXPECT_EQ(steps[1].m_delay, 500);
}

// A tutorial on the home screen (4), with a button at (320, 200) that the type 2 step points at.
class TutorialLayerTest : public testsupport::ScreenTest {
 protected:
  // Builds the home screen from fakes and puts a real button on it, underneath any tutorial shown
  // later. Pictures and screen factories are registered before the root scene runs and enters
  // screen 4.
  void SetUp() override {
    ScreenTest::SetUp();
    fakes::resetAll();
    addPicture(TutorialLayer::kFingerImage, 40, 60);
    addPicture(CGSpeechBox::kBackground, 500, 120);
    addPicture("UI/Test/button.png", 200, 100);
    addPicture("UI/Test/picture.png", 100, 100);
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetBattleFieldIntro(&fakes::makeBattleFieldIntro);
    // The player info is a singleton, so the stage number set by an earlier test has to be wiped.
    base() = CGPlayerBaseInfo();
    runRootScene();
    rootScene()->EnterLayer(-1, 4, nullptr, false);
    step(3);
    m_button = CGControlButton::CreateWithImages("UI/Test/button.png", "UI/Test/button.png");
    ASSERT_NE(m_button, nullptr);
    m_button->setPosition(320, 200);
    m_button->addTargetWithActionForControlEvents(this->clicks(), &Clicks::onClick,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    // The button belongs to the screen, not to the tutorial, so its click count tells whether a
    // tap got past the overlay.
    rootScene()->GetLayer(4)->addChild(m_button);
    m_done = fakes::CallRecorder::make();
  }
  void TearDown() override {
    m_clicks.reset();
    ScreenTest::TearDown();
  }
  static CGPlayerBaseInfo& base() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }

  struct Clicks : zivo::Ref {
    void onClick(zivo::Ref*, unsigned) { ++count; }
    int count = 0;
  };
  // Created on first use. The RefPtr takes its own reference, and release then gives up the one
  // from new, leaving the pointer as the only owner. Releasing before the assignment would destroy
  // the object.
  Clicks* clicks() {
    if (!m_clicks) {
      m_clicks = new Clicks();
      m_clicks->release();
    }
    return m_clicks.get();
  }

  // Writes the steps and sets the stage before ShowTutorial, which reads both. The callback is
  // attached only afterwards, so a stage without steps has already ended by then.
  void showTutorial(const std::string& steps, int stage = 0) {
    addFile(LoginScene::kTutorialFile, "<TutorialRoot>" + steps + "</TutorialRoot>");
    base().m_tutorial = stage;
    rootScene()->ShowTutorial();
    rootScene()->SetTutorialLayerCallback(m_done.get(), &fakes::CallRecorder::onFirst);
  }
  // Also returns a tutorial that has been hidden, whereas shownTutorial() is null then. Tests use
  // this one to look at what is left after the end.
  TutorialLayer* tutorial() { return rootScene()->GetTutorialLayer(); }
  std::string text() { return tutorial()->GetDialog()->GetText()->getString(); }
  // A node that was never created counts as not shown, so callers need no null check of their own.
  static bool shown(const zivo::Node* node) { return node && node->isVisible(); }

  CGControlButton* m_button = nullptr;
  zivo::RefPtr<Clicks> m_clicks;
  zivo::RefPtr<fakes::CallRecorder> m_done;
};

// Stage 0 runs through a plain step, a framed hole with its own dialog position, a step that waits
// for its control, and a step without a mask but with a picture. Stage 1 has a single step,
// recognisable by its text.
constexpr const char* kStage =
    "<Tutorial id=\"0\">"
    "<Info type=\"0\" text=\"plain\"/>"
    "<Info type=\"1\" text=\"hole\" rx=\"320\" ry=\"480\" rw=\"200\" rh=\"100\" frame=\"1\" x=\"320\" "
    "y=\"700\"/>"
    "<Info type=\"2\" text=\"press it\" rx=\"320\" ry=\"200\" rw=\"200\" rh=\"100\"/>"
    "<Info type=\"0\" text=\"unmasked\" nomask=\"1\" pic=\"UI/Test/picture.png\"/>"
    "</Tutorial>"
    "<Tutorial id=\"1\"><Info text=\"another stage\"/></Tutorial>";

TEST_F(TutorialLayerTest, StepsAdvanceByTapsAndTheType2StepByItsControl) {
  showTutorial(kStage);
  // Adding the listener twice must bind it once. A double binding would advance two steps on one
  // press and skip "unmasked".
  rootScene()->AddTutorialListener(m_button);
  rootScene()->AddTutorialListener(m_button);  // bound once
  ASSERT_NE(shownTutorial(), nullptr);
  EXPECT_EQ(tutorial()->getZOrder(), LoginScene::kTutorialZOrder);
  struct Case {
    zivo::Vec2 tap;
    std::string textBefore;
    bool mask, hole, finger;
    int clicks;  // of the button after the tap
    std::string textAfter;
  };
  // The rows are one continuous run, each starting where the previous tap left off, and the clicks
  // add up. The tap at x 225 lies inside the hole, which starts at 220, and on the button, but
  // before the hit rect at 230, so it must not get through.
  const Case cases[] = {
      // Plain steps and holes advance on any tap; the tap reaches nothing below.
      {{320, 200}, "plain", true, false, false, 0, "hole"},
      {{100, 900}, "hole", false, true, false, 0, "press it"},
      // Outside the hit rect (it starts 10 points inside the hole's left edge): swallowed, no step.
      {{225, 200}, "press it", false, true, true, 0, "press it"},
      {{600, 900}, "press it", false, true, true, 0, "press it"},
      // Inside: the button gets the tap and its listener advances the tutorial.
      {{320, 200}, "press it", false, true, true, 1, "unmasked"},
      {{320, 200}, "unmasked", false, false, false, 1, "unmasked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textBefore);
    EXPECT_EQ(text(), c.textBefore);
    EXPECT_EQ(shown(tutorial()->GetMask()), c.mask);
    EXPECT_EQ(shown(tutorial()->GetHoleSprite()), c.hole);
    EXPECT_EQ(shown(tutorial()->GetFinger()), c.finger);
    tap(c.tap);
    EXPECT_EQ(clicks()->count, c.clicks);
    // The tap in the last row ends the tutorial, so its textAfter is not compared.
    if (shownTutorial()) {
      EXPECT_EQ(text(), c.textAfter);
    }
  }
  EXPECT_EQ(m_done->m_calls, std::vector<std::string>{"first"});
  EXPECT_EQ(shownTutorial(), nullptr) << "hidden after the last step";
  EXPECT_EQ(tutorial()->getParent(), rootScene()) << "kept for the next stage";
  // The button still has its tutorial listener. Its click counts, but a tutorial that has ended
  // must not run the callback a second time.
  tap({320, 200});
  EXPECT_EQ(clicks()->count, 2) << "a hidden tutorial takes no touch";
  EXPECT_EQ(m_done->m_calls.size(), 1u);
}

TEST_F(TutorialLayerTest, StepsShowWhereTheFileSays) {
  showTutorial(kStage);
  const zivo::Vec2 centre = tutorial()->GetDialog()->getPosition();
  EXPECT_EQ(centre, zivo::Vec2(320, 480)) << "no x and y";
  tap({10, 10});
  EXPECT_EQ(tutorial()->GetDialog()->getPosition(), zivo::Vec2(320, 700));
  zivo::Sprite* hole = tutorial()->GetHoleSprite();
  ASSERT_NE(hole, nullptr);
  // One mask cell covers 10 points, so the small picture is scaled by 10 to fill the screen.
  EXPECT_FLOAT_EQ(hole->getScaleX(), 10);
  EXPECT_EQ(tutorial()->GetHoleMask().At(22, 43), CGTutorialHoleMask::kFrame);
  tap({10, 10});
  zivo::Sprite* finger = tutorial()->GetFinger();
  EXPECT_EQ(finger->getRotation(), 0);
  // The hole reaches up to 200 + 50 = 250, and the finger starts at 270. It swings 20 points up to
  // 290 in 0.4 seconds and is back after another 0.4.
  EXPECT_EQ(finger->getPosition(), zivo::Vec2(320, 270)) << "20 above the hole";
  stepSeconds(0.4);
  EXPECT_NEAR(finger->getPosition().y, 290, 0.5);
  stepSeconds(0.4);
  EXPECT_NEAR(finger->getPosition().y, 270, 0.5);
  EXPECT_EQ(tutorial()->GetPicture(), nullptr);
  // Called directly because a type 2 step ignores taps outside its hole, and no listener is bound
  // to the button in this test.
  tutorial()->nextTutorialInfo();
  ASSERT_NE(tutorial()->GetPicture(), nullptr);
  EXPECT_EQ(tutorial()->GetPicture()->getZOrder(), TutorialLayer::kPictureZOrder);
}

TEST_F(TutorialLayerTest, SpeechBoxShowsTheCardBesideTheText) {
  for (const char* picture : {"card/Standard/103.png", "card/Small/1.png", "UI/Card/touxiangBG.png"}) {
    addPicture(picture, 48, 48);
  }
  showTutorial("<Tutorial id=\"0\"><Info icon=\"1\" text=\"with\"/><Info text=\"without\"/></Tutorial>");
  auto* portrait = dynamic_cast<CardSprite*>(tutorial()->GetDialog()->GetPortrait());
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->getPosition(), zivo::Vec2(-220, 0));
  EXPECT_EQ(portrait->getCardSpriteType(), CardSprite::E_TYPE_HEAD);
  EXPECT_EQ(tutorial()->GetDialog()->GetText()->getPosition(), zivo::Vec2(60, 0));
  // The second step has no icon, so the portrait must go and the text must move back from x 60 to
  // the middle.
  tap({10, 10});
  EXPECT_EQ(tutorial()->GetDialog()->GetPortrait(), nullptr);
  EXPECT_EQ(tutorial()->GetDialog()->GetText()->getPosition(), zivo::Vec2(0, 0));
}

TEST_F(TutorialLayerTest, FingerFromTheLeftSwingsSideways) {
  showTutorial(
      "<Tutorial id=\"0\"><Info type=\"2\" rx=\"320\" ry=\"200\" rw=\"200\" rh=\"100\" "
      "fingerleft=\"1\"/></Tutorial>");
  zivo::Sprite* finger = tutorial()->GetFinger();
  // The finger now points from the side: the hole starts at x 220, the finger at 180, and the
  // swing runs along x to 200 while the picture is turned by 270 degrees.
  EXPECT_EQ(finger->getRotation(), 270);
  EXPECT_EQ(finger->getPosition(), zivo::Vec2(180, 200));
  stepSeconds(0.4);
  EXPECT_NEAR(finger->getPosition().x, 200, 0.5);
}

TEST_F(TutorialLayerTest, PreparationAndDelayHoldTheStep) {
  showTutorial(
      "<Tutorial id=\"0\"><Info text=\"wait\" pre=\"500\" delay=\"1000\"/><Info text=\"next\"/></Tutorial>");
  // During the preparation only the mask is up, and the tap below comes too early to advance. Both
  // times are in milliseconds and run from the start of the step: the dialog appears after 500 and
  // taps count after 1000. If the delay began only after the preparation, it would still hold at
  // the end of the second half second.
  EXPECT_TRUE(tutorial()->IsPreparing());
  EXPECT_FALSE(shown(tutorial()->GetDialog()));
  EXPECT_TRUE(shown(tutorial()->GetMask()));
  tap({10, 10});
  stepSeconds(0.5);
  EXPECT_FALSE(tutorial()->IsPreparing());
  EXPECT_TRUE(shown(tutorial()->GetDialog())) << "shown after half a second";
  tap({10, 10});
  EXPECT_EQ(text(), "wait") << "taps are ignored for a second";
  stepSeconds(0.5);
  EXPECT_FALSE(tutorial()->IsDelayed());
  tap({10, 10});
  EXPECT_EQ(text(), "next");
}

TEST_F(TutorialLayerTest, StageWithoutStepsFinishesAtOnceAndStaysHidden) {
  // The file has stages 0 and 1 only, so stage 5 finds no step. The overlay must not stay up, as
  // the button would then be unreachable.
  showTutorial(kStage, 5);
  EXPECT_EQ(shownTutorial(), nullptr);
  EXPECT_EQ(tutorial()->getCurrentTutorialInfo(), nullptr);
  tap({320, 200});
  EXPECT_EQ(clicks()->count, 1);

  addFile(LoginScene::kTutorialFile, "<Wrong/>");
  // The capture starts before the second show, so the message can only come from the file with the
  // wrong root element.
  testsupport::LogCapture log;
  rootScene()->ShowTutorial();
  EXPECT_TRUE(log.contains("failed"));
  EXPECT_EQ(shownTutorial(), nullptr);
}

TEST_F(TutorialLayerTest, ShowingAgainRestartsAtTheFirstStepOfThePlayersStage) {
  showTutorial(kStage);
  tap({10, 10});
  EXPECT_EQ(text(), "hole");
  rootScene()->ShowTutorial();
  EXPECT_EQ(text(), "plain");
  rootScene()->CloseTutorial();
  EXPECT_EQ(shownTutorial(), nullptr);
  tap({320, 200});
  EXPECT_EQ(clicks()->count, 1) << "a closed tutorial lets every tap through";
  // The stage is looked up at each show, so changing it here is enough to get other steps from the
  // same file.
  base().m_tutorial = 1;
  rootScene()->ShowTutorial();
  ASSERT_NE(shownTutorial(), nullptr);
  EXPECT_EQ(text(), "another stage");
}

// The finish callback may start the next stage: it then shows, and the old callback has gone.
TEST_F(TutorialLayerTest, FinishCallbackMayStartTheNextStage) {
  showTutorial(kStage);
  // Runs from inside the finish callback, that is, while the old stage is still being wound up.
  // Whatever is hidden or cleared for the old stage must not hit the new one.
  m_done->m_then = [this] {
    base().m_tutorial = 1;
    rootScene()->ShowTutorial();
  };
  // Stage 0 has four steps: three calls lead to the fourth step, and the fourth call ends the
  // stage.
  for (int i = 0; i < 4; ++i) tutorial()->nextTutorialInfo();
  EXPECT_EQ(m_done->m_calls, std::vector<std::string>{"first"});
  ASSERT_NE(shownTutorial(), nullptr);
  EXPECT_EQ(text(), "another stage");
  tap({10, 10});
  EXPECT_EQ(m_done->m_calls.size(), 1u) << "the callback ran once";
  EXPECT_EQ(shownTutorial(), nullptr);
}

TEST_F(TutorialLayerTest, HoleOutsideTheScreenKeepsThePreviousOne) {
  showTutorial(
      "<Tutorial id=\"0\">"
      "<Info type=\"1\" rx=\"320\" ry=\"480\" rw=\"200\" rh=\"100\"/>"
      "<Info type=\"1\" rx=\"630\" ry=\"480\" rw=\"200\" rh=\"100\"/>"
      "</Tutorial>");
  zivo::Sprite* hole = tutorial()->GetHoleSprite();
  testsupport::LogCapture log;
  tap({10, 10});
  EXPECT_TRUE(log.contains("tutorial createMaskTexture fail"));
  // The step still advances, but the sprite and the mask keep the first hole. Cell (22, 43) is its
  // corner, clear because neither step asks for a frame.
  EXPECT_EQ(tutorial()->GetHoleSprite(), hole);
  EXPECT_TRUE(shown(hole));
  EXPECT_EQ(tutorial()->GetHoleMask().At(22, 43), CGTutorialHoleMask::kClear);
}

TEST_F(TutorialLayerTest, BattleIntroIsAOneStepTutorialEndedByATap) {
  rootScene()->ShowTutorialBattleIntro();
  rootScene()->SetTutorialLayerCallback(m_done.get(), &fakes::CallRecorder::onFirst);
  ASSERT_NE(shownTutorial(), nullptr);
  EXPECT_NE(named("battleFieldIntro"), nullptr);
  // The intro uses the ordinary step machinery, so a dialog exists. x 1000 puts it beyond the 640
  // points of the screen.
  EXPECT_EQ(tutorial()->GetDialog()->getPosition(), zivo::Vec2(1000, 0)) << "out of sight";
  EXPECT_TRUE(shown(tutorial()->GetMask()));
  tap({320, 480});
  EXPECT_EQ(m_done->m_calls, std::vector<std::string>{"first"});
  EXPECT_EQ(shownTutorial(), nullptr);
  EXPECT_EQ(named("battleFieldIntro"), nullptr);
}

TEST_F(TutorialLayerTest, ListenersAreBoundOnlyWhileATutorialRuns) {
  // With this stage the player counts as finished and no tutorial is on show, so the button must
  // not get a handler.
  base().m_tutorial = 1000;
  ASSERT_TRUE(CGPlayerClientInfoManager::Instance()->IsTutorialFinished());
  rootScene()->AddTutorialListener(m_button);
  EXPECT_FALSE(m_button->hasHandler(rootScene(),
                                    static_cast<zivo::ControlHandler>(&LoginScene::OnNextStepTutorial),
                                    zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE));
  rootScene()->AddTutorialListener(nullptr);
  showTutorial(kStage, 1000);
  EXPECT_EQ(tutorial()->getCurrentTutorialInfo(), nullptr);
  // Now the file has a step for stage 1000 as well. A current step alone is enough for binding,
  // even though the player's tutorial still counts as finished.
  addFile(LoginScene::kTutorialFile,
          std::string("<TutorialRoot><Tutorial id=\"1000\"><Info/></Tutorial></TutorialRoot>"));
  rootScene()->ShowTutorial();
  rootScene()->AddTutorialListener(m_button);
  EXPECT_TRUE(m_button->hasHandler(rootScene(),
                                   static_cast<zivo::ControlHandler>(&LoginScene::OnNextStepTutorial),
                                   zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE))
      << "a step on show binds also after the tutorial is finished";
}

}  // namespace
