/*
 * Drives the message boxes of the root scene frame by frame, from the request through growing,
 * shown and shrinking to the answer. Requests wait in a queue that shows one box at a time, and
 * each box reports to the handler it was queued with, either a C++ method or a script handler. The
 * first argument of a request picks the kind of box: 0 closes on any tap, 1 asks yes or no, 2
 * takes a typed text, 3 offers an edit box with a text already in it. The system box for notices
 * and for the exit question is a separate layer outside that queue, covered by the last two tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/text/EditBox.h"
#include "engine/text/IMEDispatcher.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/messagebox/SystemMessageBoxLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

// Answer target of the boxes: records each answer as the int it points to, the text, or "null".
class Answers : public zivo::Layer {
 public:
  static Answers* create() {
    auto* answers = new Answers();
    return zivo::finishCreate(answers, answers->init());
  }
  // The answer comes untyped, so the handler must fit the kind of box: this one reads an int, for
  // kinds 0 and 1, while onText reads characters, for kinds 2 and 3. The cast cannot notice a
  // mismatch.
  bool onNumber(void* answer) {
    got.push_back(answer ? std::to_string(*static_cast<int*>(answer)) : "null");
    if (queueAnother) {
      // Cleared before the new request, so that the answer of the second box does not queue a
      // third.
      queueAnother = false;
      LoginScene::GetRunning()->MessageBox(0, "second", this, &Answers::onNumber);
    }
    return true;
  }
  bool onText(void* answer) {
    got.push_back(answer ? std::string(static_cast<const char*>(answer)) : "null");
    return true;
  }
  std::vector<std::string> got;
  bool queueAnother = false;
};

class MessageBoxTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    runRootScene();
    m_answers = Answers::create();
    // The target is never added to a scene, so this reference keeps it alive while boxes hold its
    // address. TearDown gives it back.
    m_answers->retain();
  }
  void TearDown() override {
    m_answers->release();
    ScreenTest::TearDown();
  }
  LoginScene* scene() { return rootScene(); }
  // Frames until the box state changes away from `state`.
  int framesIn(int state) {
    int frames = 0;
    // The limit of 100 keeps a box that is stuck in one state from hanging the run; the caller
    // then gets 100 and its comparison fails.
    while (scene()->GetMessageBoxes().GetState() == state && frames < 100) {
      step();
      ++frames;
    }
    return frames;
  }
  Answers* m_answers = nullptr;
};

TEST_F(MessageBoxTest, BoxesQueuedInOneFrameShowInOrderEachGrowingAndShrinking) {
  for (const char* text : {"one", "two", "three"}) scene()->MessageBox(0, text, m_answers, &Answers::onNumber);
  EXPECT_EQ(shownBox(), nullptr) << "shown from the next frame on";
  // This frame takes the first box from the queue, so the loop can start with a growing box. For
  // the later ones, the last frame of the shrink before does the same.
  step();
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_GROWING);
    shown.push_back(shownBoxText());
    EXPECT_EQ(framesIn(CGMessageBoxQueue::E_GROWING), 9) << "0.15 s of growth at 60 frames a second";
    EXPECT_EQ(shownBox()->GetBox()->getScale(), 1);
    EXPECT_EQ(shownBox()->GetMask()->getOpacity(), 255);
    tap({10, 10});  // a notice closes on a tap anywhere
    ASSERT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_SHRINKING);
    // The next box opens in the frame the shrink ends.
    EXPECT_EQ(framesIn(CGMessageBoxQueue::E_SHRINKING), 9);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_IDLE);
  // A notice answers 0, where a yes is 1 and a no is 2.
  EXPECT_EQ(m_answers->got, (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(MessageBoxTest, NoticeTitleDefaultsAndButtonsAreHidden) {
  scene()->MessageBox(0, "hello", m_answers, &Answers::onNumber);
  waitForBox();
  EXPECT_EQ(shownBoxTitle(), "Notice");
  EXPECT_FALSE(shownBox()->GetYesButton()->isVisible());
  EXPECT_FALSE(shownBox()->GetNoButton()->isVisible());
  // Queued while the first box is still up. The tap closes that one, and ten frames cover its nine
  // of shrinking, so the title read next belongs to the second box.
  scene()->MessageBox(1, "q", m_answers, &Answers::onNumber, "Own title");
  tap({10, 10});
  step(10);
  EXPECT_EQ(shownBoxTitle(), "Own title");
}

TEST_F(MessageBoxTest, TapsDuringTheGrowthAreIgnored) {
  scene()->MessageBox(1, "sure?", m_answers, &Answers::onNumber);
  // Three frames fall well inside the nine of the growth, so both taps hit a box that is visible
  // but does not answer yet.
  step(3);
  ASSERT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_GROWING);
  tapNode(shownBox()->GetYesButton());
  tap({10, 10});
  EXPECT_TRUE(m_answers->got.empty());
  waitForBox();
  tapNode(shownBox()->GetYesButton());
  // A single "1" also proves that the early tap on the yes button was not kept and delivered
  // later.
  EXPECT_EQ(m_answers->got, std::vector<std::string>{"1"});
}

TEST_F(MessageBoxTest, YesNoAnswersThroughItsButtonsOnly) {
  scene()->MessageBox(1, "a", m_answers, &Answers::onNumber);
  scene()->MessageBox(1, "b", m_answers, &Answers::onNumber);
  waitForBox();
  tap({10, 10});  // beside the buttons
  EXPECT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_SHOWN);
  tapNode(shownBox()->GetNoButton());
  // Waits through the shrink of box "a" and the growth of box "b"; a tap before that would be
  // ignored.
  waitForBox();
  tapNode(shownBox()->GetYesButton());
  waitForBoxesClosed();
  EXPECT_EQ(m_answers->got, (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(shownBox(), nullptr) << "the box layer is detached once the queue is empty";
}

TEST_F(MessageBoxTest, ABoxQueuedByTheAnswerFollowsWithoutAnIdleFrame) {
  m_answers->queueAnother = true;
  scene()->MessageBox(0, "first", m_answers, &Answers::onNumber);
  waitForBox();
  tap({10, 10});
  // Counts only frames spent shrinking. An idle frame between the boxes would leave the loop with
  // E_IDLE and fail the state check that follows.
  int frames = framesIn(CGMessageBoxQueue::E_SHRINKING);
  EXPECT_EQ(scene()->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_GROWING);
  EXPECT_EQ(shownBoxText(), "second");
  EXPECT_EQ(frames, 9);
}

TEST_F(MessageBoxTest, LongMessageWrapsIntoALeftAlignedBlock) {
  scene()->MessageBox(1, std::string(40, 'w'), m_answers, &Answers::onNumber);
  waitForBox();
  zivo::LabelTTF* label = shownBox()->GetMessageLabel();
  // The 40 letters must wrap at a fixed width of 464. With the anchor at x = 0 the position names
  // the left edge, so the block starts at 28 however wide its lines turn out.
  EXPECT_EQ(label->getDimensions().width, 464);
  EXPECT_EQ(label->getAnchorPoint(), zivo::Vec2(0, 1));
  EXPECT_EQ(label->getPosition(), zivo::Vec2(28, 165));
}

TEST_F(MessageBoxTest, TextInputKeepsSixBytesAndAnswersTheTextOrNull) {
  scene()->MessageBox(2, "name", m_answers, &Answers::onText);
  scene()->MessageBox(2, "name", m_answers, &Answers::onText);
  waitForBox();
  EXPECT_TRUE(zivo::IMEDispatcher::getInstance().isKeyboardShown());
  // None of the three inserts may take the field past six bytes: the first is seven bytes long by
  // itself, and the last "g" would be the seventh after "abcdef".
  zivo::IMEDispatcher::getInstance().dispatchInsertText("abcdefg");
  zivo::IMEDispatcher::getInstance().dispatchInsertText("abcdef");
  zivo::IMEDispatcher::getInstance().dispatchInsertText("g");
  EXPECT_EQ(shownBox()->GetInputField()->getString(), "abcdef");
  tapNode(shownBox()->GetYesButton());
  waitForBox();
  // The no button of a text box hands a C++ handler a null pointer, not an empty text, so handlers
  // must test for null before reading.
  tapNode(shownBox()->GetNoButton());
  EXPECT_EQ(m_answers->got, (std::vector<std::string>{"abcdef", "null"}));
}

TEST_F(MessageBoxTest, EditBoxStartsWithItsTextAndAnswersIt) {
  scene()->MessageBox(3, "share me", m_answers, &Answers::onText);
  waitForBox();
  zivo::EditBox* box = shownBox()->GetEditBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getText(), "share me");
  // The tap gives the edit box the keyboard input; the "!" is then added behind the text it
  // started with.
  tapNode(box);
  zivo::IMEDispatcher::getInstance().dispatchInsertText("!");
  tapNode(shownBox()->GetYesButton());
  EXPECT_EQ(m_answers->got, std::vector<std::string>{"share me!"});
}

TEST_F(MessageBoxTest, ScriptHandlersGetTheNumberOrTheTextOnceAndAreReleased) {
  fakes::FakeScriptBridge bridge;
  CGScriptBridge::Install(&bridge);
  // The last argument is the script handler's number, and the bridge records each call as
  // "handler:answer" with texts in quotes. Script handlers differ from C++ ones when a text box is
  // refused: handler 13 gets the number 2 instead of a null.
  scene()->MessageBox_lua(1, "q", 11);
  scene()->MessageBox_lua(2, "name", 12);
  scene()->MessageBox_lua(2, "name", 13);
  scene()->MessageBox_lua(0, "n", 14);
  waitForBox();
  tapNode(shownBox()->GetYesButton());
  waitForBox();
  zivo::IMEDispatcher::getInstance().dispatchInsertText("Ann");
  tapNode(shownBox()->GetYesButton());
  waitForBox();
  tapNode(shownBox()->GetNoButton());
  waitForBox();
  tap({10, 10});
  waitForBoxesClosed();
  EXPECT_EQ(bridge.m_handlerCalls, (std::vector<std::string>{"11:1", "12:\"Ann\"", "13:2", "14:0"}));
  // Each handler is released exactly once, in the order of the boxes, whether it got a number or a
  // text.
  EXPECT_EQ(bridge.m_released, (std::vector<int>{11, 12, 13, 14}));
  // The bridge is a local object, so it has to be uninstalled before it goes out of scope.
  CGScriptBridge::Install(nullptr);
}

TEST_F(MessageBoxTest, BoxWithoutAnswerTargetShowsAndCloses) {
  scene()->MessageBox(0, "nobody listens");
  waitForBox();
  tap({10, 10});
  waitForBoxesClosed();
  // There is no answer to compare; the test is that the box closes although it has neither target
  // nor handler.
  SUCCEED();
}

TEST_F(MessageBoxTest, BackKeyOpensOneExitQuestion) {
  pressBack();
  pressBack();
  SystemMessageBoxLayer* box = scene()->GetSystemMessageBoxLayer();
  ASSERT_EQ(box->getParent(), scene());
  EXPECT_EQ(box->getZOrder(), LoginScene::kSystemBoxZOrder);
  EXPECT_EQ(box->GetMessageLabel()->getString(), "Leave the game?");
  int systemBoxes = 0;
  // Each comparison adds 0 or 1, so the sum tells how often the box hangs in the scene after two
  // presses of the key.
  for (zivo::Node* child : scene()->getChildren()) systemBoxes += child == box;
  EXPECT_EQ(systemBoxes, 1);

  tapNode(box->GetNoButton());
  // Checked without a step in between: the system box leaves within the tap and has no shrinking
  // frames to wait for. The scene still keeps it for the next press.
  EXPECT_EQ(box->getParent(), nullptr);
  EXPECT_EQ(named("systemMask"), nullptr);
  EXPECT_FALSE(zivo::Director::getInstance()->hasEnded());

  pressBack();
  tapNode(scene()->GetSystemMessageBoxLayer()->GetYesButton());
  step();
  EXPECT_TRUE(zivo::Director::getInstance()->hasEnded());
}

TEST_F(MessageBoxTest, SystemNoticeClosesOnATap) {
  scene()->SystemMessageBox(0, "notice");
  SystemMessageBoxLayer* box = scene()->GetSystemMessageBoxLayer();
  ASSERT_EQ(box->getParent(), scene());
  EXPECT_FALSE(box->GetYesButton()->isVisible());
  tap({10, 10});
  EXPECT_EQ(box->getParent(), nullptr);
  step();
  // Closing a notice must not act like the yes of the exit question, which uses the same layer.
  EXPECT_FALSE(zivo::Director::getInstance()->hasEnded());
}

}  // namespace
