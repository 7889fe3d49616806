/*
 * Plays story dialogs on the login scene and checks their timing, their movement and the order in
 * which callbacks run. SetUp writes a small dialog XML, loads it into the shared text manager and
 * sets the reading progress to 0; ShowDialog then puts the overlay up, and taps lead through its
 * sentences. The end of a dialog runs its callback, may raise the saved progress and lets the next
 * waiting dialog start. Time passes just through the step helpers, so a tap counts only after
 * enough of it has been stepped.
 */
#include "ui/dialog/DialogLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "ui/FakeOverlays.h"
#include "ui/FakeScreens.h"
#include "ui/dialog/DialogNode.h"
#include "ui/dialog/DialogTextInfo.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CardSprite.h"

namespace {

// Sides alternate from 0, so the first sentence comes from the left and the second from the right.
// The texts go into the XML as they are and must not contain quotes, ampersands or angle brackets.
std::string Dialog(int id, const std::vector<std::string>& sentences) {
  std::string xml = "<DialogText id=\"" + std::to_string(id) + "\">";
  for (size_t i = 0; i < sentences.size(); ++i) {
    xml += "<sentence side=\"" + std::to_string(i % 2) + "\" text=\"" + sentences[i] + "\"/>";
  }
  return xml + "</DialogText>";
}

class DialogLayerTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    addPicture(CGSpeechBox::kBackground, 500, 120);
    addPicture(DialogNode::kFadeImage, 500, 120);
    addFile("DialogText.xml", "<DialogRoot>" + Dialog(5, {"five"}) + Dialog(12, {"twelve"}) +
                                  Dialog(13, {"a", "b", "c"}) + Dialog(14, {"x", "y"}) +
                                  Dialog(20, {"1", "2", "3", "4", "5", "6", "7"}) +
                                  Dialog(10001, {"card", "choice"}) +
                                  "<DialogText id=\"30\"><sentence icon=\"1\" side=\"0\" text=\"left\"/>"
                                  "<sentence icon=\"1\" side=\"1\" text=\"right\"/>"
                                  "<sentence icon=\"0\" text=\"nobody\"/></DialogText>"
                                  "</DialogRoot>");
    ASSERT_TRUE(DialogTextInfoManager::Create()->Load(writablePath() + "DialogText.xml"));
    // Progress is a stored number and dialogs up to it count as read. Without this reset, a 13
    // saved by one test would make dialogs 5, 12 and 13 end at once in the next.
    DialogTextInfoManager::GetInstance()->SaveDialogProcess(0);
    // Registered before the root scene starts, so that a request for screen 0 during the start
    // already gets the fake.
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    runRootScene();
    m_calls = fakes::CallRecorder::make();
  }
  LoginScene* scene() { return rootScene(); }
  DialogLayer* dialog() { return scene()->GetDialogLayer(); }
  // The text of the sentence shown last.
  std::string lastText() {
    const DialogNode* last = dialog()->GetBoxes().back();
    return last->GetText()->getString();
  }
  // Taps through the rest of the dialog on show, each tap once the previous sentence may be passed; answers
  // the taps.
  int readToTheEnd() {
    if (!shownDialog() || !dialog()->GetCurrentDialog()) return 0;
    // One tap for each sentence still to come and one to end the dialog: with 3 sentences and 2
    // shown, that is 3 - 2 + 1 = 2. The number is fixed before the loop because the last tap may
    // bring up the next waiting dialog, which must stay unread.
    const int taps =
        static_cast<int>(dialog()->GetCurrentDialog()->m_sentences.size()) - dialog()->GetShownCount() + 1;
    for (int i = 0; i < taps; ++i) {
      stepSeconds(DialogLayer::kTapWait);
      tap({320, 480});
    }
    return taps;
  }
  // Counts how often the overlay hangs on the scene, to catch a second ShowDialog adding it twice.
  int attachedDialogs() {
    int count = 0;
    for (zivo::Node* child : scene()->getChildren()) count += child == dialog();
    return count;
  }

  zivo::RefPtr<fakes::CallRecorder> m_calls;
};

TEST_F(DialogLayerTest, EachSentenceWaitsForATapAfterItsSlideIn) {
  scene()->ShowDialog(13, m_calls.get(), &fakes::CallRecorder::onFirst);
  ASSERT_EQ(shownDialog(), dialog());
  EXPECT_EQ(dialog()->getZOrder(), LoginScene::kDialogZOrder);
  EXPECT_EQ(lastText(), "a");
  tap({320, 480});
  EXPECT_EQ(lastText(), "a") << "a tap during the slide-in is ignored";
  // Together with the 0.1 s further down this makes 0.4 s. The slide is over after 0.3 s, yet the
  // tap is still refused, so the wait is longer than the movement.
  stepSeconds(0.3);
  tap({320, 480});
  EXPECT_EQ(lastText(), "a") << "and one within 0.4 s";
  stepSeconds(0.1);
  tap({320, 480});
  EXPECT_EQ(lastText(), "b");
  EXPECT_EQ(readToTheEnd(), 2) << "one more sentence, then the end";
  EXPECT_EQ(m_calls->m_calls, std::vector<std::string>{"first"});
  EXPECT_EQ(dialog()->getParent(), nullptr);
  EXPECT_EQ(zivo::UserDefault::getInstance()->getIntegerForKey(DialogTextInfoManager::kProgressKey, 0), 13);
}

TEST_F(DialogLayerTest, ReadDialogsEndAtOnceAndCardChoiceDialogsAlwaysShow) {
  DialogTextInfoManager::GetInstance()->SaveDialogProcess(12);
  struct Case {
    int id;
    bool shows;
    int progressAfter;
  };
  // Progress starts at 12, so 12 and 5 are read and 13 is new and raises it to 13. Dialog 10001
  // shows both times and leaves progress at 13; if it were saved, all later story dialogs would
  // count as read.
  const Case cases[] = {
      {12, false, 12}, {5, false, 12}, {13, true, 13}, {10001, true, 13}, {10001, true, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    m_calls->m_calls.clear();
    scene()->ShowDialog(c.id, m_calls.get(), &fakes::CallRecorder::onFirst);
    EXPECT_EQ(shownDialog() != nullptr, c.shows);
    EXPECT_EQ(m_calls->m_calls.size(), c.shows ? 0u : 1u) << "a read dialog ends as soon as it is entered";
    readToTheEnd();
    EXPECT_EQ(m_calls->m_calls.size(), 1u);
    EXPECT_EQ(DialogTextInfoManager::GetInstance()->GetReadUpTo(), c.progressAfter);
  }
}

TEST_F(DialogLayerTest, UnknownDialogIsLoggedAndShowsNothing) {
  testsupport::LogCapture log;
  scene()->ShowDialog(99, m_calls.get(), &fakes::CallRecorder::onFirst);
  EXPECT_TRUE(log.contains("ShowDialog ID Error"));
  EXPECT_EQ(shownDialog(), nullptr);
  // Gives a delayed callback time to run. An unknown id, unlike a read dialog, does not call back.
  step(30);
  EXPECT_TRUE(m_calls->m_calls.empty());
}

TEST_F(DialogLayerTest, SentencesComeInFromTheirSideAndPushTheOthersUp) {
  scene()->ShowDialog(20);
  DialogNode* first = dialog()->GetBoxes().back();
  // Boxes rest at x 320 and start 640 to either side: -320 for side 0 and 960 for side 1.
  EXPECT_EQ(first->getPosition(), zivo::Vec2(-320, 350)) << "side 0 comes from the left";
  EXPECT_EQ(first->GetText()->getPosition(), zivo::Vec2(0, 0)) << "no portrait";
  stepSeconds(0.05);
  EXPECT_EQ(first->getPosition(), zivo::Vec2(-320, 350)) << "after a wait of 0.1 s";
  stepSeconds(0.25);
  EXPECT_EQ(first->getPosition(), zivo::Vec2(320, 350));
  stepSeconds(0.1);
  tap({320, 480});
  DialogNode* second = dialog()->GetBoxes().back();
  EXPECT_EQ(second->getPosition(), zivo::Vec2(960, 350)) << "side 1 from the right";
  stepSeconds(0.3);
  EXPECT_EQ(first->getPosition(), zivo::Vec2(320, 510));
  // The fade is read one step after the movement has ended, so that it has caught up with the
  // final height.
  step();
  // The fade grows with the height above the resting place and is full at 800. One push of 160
  // gives 160 / 800 x 255 = 51.
  EXPECT_EQ(first->GetFade()->getOpacity(), static_cast<uint8_t>(160.0f / 800 * 255));
  EXPECT_EQ(second->GetFade()->getOpacity(), 0);
  // Four more sentences push the first box from 510 to 510 + 4 x 160 = 1150, which is 800 above
  // its start and so fully covered. Six boxes are now in use.
  for (int sentence = 3; sentence <= 6; ++sentence) {
    stepSeconds(DialogLayer::kTapWait);
    tap({320, 480});
  }
  stepSeconds(DialogLayer::kTapWait);
  EXPECT_EQ(first->getPosition(), zivo::Vec2(320, 1150));
  EXPECT_EQ(first->GetFade()->getOpacity(), 255) << "covered at the top";
  tap({320, 480});
  EXPECT_EQ(dialog()->GetBoxes().back(), first) << "the seventh sentence takes the first box again";
  EXPECT_EQ(first->GetText()->getString(), "7");
  EXPECT_EQ(first->getPosition(), zivo::Vec2(-320, 350));
}

TEST_F(DialogLayerTest, PortraitStandsOnTheSpeakersSide) {
  for (const char* picture : {"card/Standard/103.png", "card/Small/1.png", "UI/Card/touxiangBG.png",
                              "UI/Card/touxiang0.png", "UI/Card/touxiang1.png"}) {
    addPicture(picture, 48, 48);
  }
  scene()->ShowDialog(30);
  struct Case {
    std::string text;
    bool portrait;
    float portraitX;
    float textX;
  };
  const Case cases[] = {{"left", true, -220, 60}, {"right", true, 220, -55}, {"nobody", false, 0, 0}};
  // The box is looked up anew in each turn, since the tap at the end of the loop brings the next
  // sentence in its own box. The text moves away from the portrait, and stays centred when there
  // is none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DialogNode* box = dialog()->GetBoxes().back();
    EXPECT_EQ(box->GetText()->getString(), c.text);
    EXPECT_EQ(box->GetText()->getPosition(), zivo::Vec2(c.textX, 0));
    auto* portrait = dynamic_cast<CardSprite*>(box->GetPortrait());
    ASSERT_EQ(portrait != nullptr, c.portrait);
    if (portrait) {
      EXPECT_EQ(portrait->getPosition(), zivo::Vec2(c.portraitX, 0));
      EXPECT_FLOAT_EQ(portrait->getScale(), 0.5f);
      EXPECT_EQ(portrait->getCardSpriteType(), CardSprite::E_TYPE_HEAD);
    }
    stepSeconds(DialogLayer::kTapWait);
    tap({320, 480});
  }
}

TEST_F(DialogLayerTest, TouchesBelowTheDialogAreSwallowed) {
  CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
  scene()->EnterLayer(-1, 4, nullptr, false);
  step(3);
  scene()->ShowDialog(14);
  zivo::Layer* screen = scene()->GetLayer(4);
  struct Counter : zivo::TouchDelegate {
    bool touchBegan(zivo::Touch*) override {
      ++touches;
      return true;
    }
    int touches = 0;
  } below;
  // Registered at priority 0 while the dialog shows. The touch counted after the dialog has ended
  // proves that the delegate does receive touches, so the zero before it is the overlay's doing.
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&below, 0, true);
  readToTheEnd();
  EXPECT_EQ(below.touches, 0);
  tap({320, 480});
  EXPECT_EQ(below.touches, 1);
  // The delegate is a local of this test and must be out of the dispatcher before it goes out of
  // scope.
  zivo::Director::getInstance()->getTouchDispatcher()->removeDelegate(&below);
  EXPECT_NE(screen, nullptr);
}

// Dialogs asked for while one shows follow it in the order asked, also one asked for by a callback; each
// callback runs once, when its own dialog ends.
TEST_F(DialogLayerTest, SecondDialogWhileOneShowsFollowsIt) {
  scene()->ShowDialog(13, m_calls.get(), &fakes::CallRecorder::onFirst);
  scene()->ShowDialog(14, m_calls.get(), &fakes::CallRecorder::onSecond);
  EXPECT_EQ(attachedDialogs(), 1);
  EXPECT_EQ(lastText(), "a");
  // Runs when dialog 13 ends, while 14 is already waiting, so 10001 lines up behind it and is the
  // third to show.
  m_calls->m_then = [this] { scene()->ShowDialog(10001, m_calls.get(), &fakes::CallRecorder::onThird); };
  struct Step {
    std::string firstText;
    std::vector<std::string> callsAfter;
  };
  const Step steps[] = {
      {"a", {"first"}},
      {"x", {"first", "second"}},
      {"card", {"first", "second", "third"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.firstText);
    ASSERT_EQ(shownDialog(), dialog());
    EXPECT_EQ(attachedDialogs(), 1);
    EXPECT_EQ(lastText(), s.firstText);
    readToTheEnd();
    EXPECT_EQ(m_calls->m_calls, s.callsAfter);
  }
  EXPECT_EQ(shownDialog(), nullptr);
  EXPECT_EQ(dialog()->GetBoxes().size(), 0u) << "the boxes go with the overlay";
}

TEST_F(DialogLayerTest, QueuedDialogThatWasReadMeanwhileEndsAtOnce) {
  scene()->ShowDialog(13, m_calls.get(), &fakes::CallRecorder::onFirst);
  scene()->ShowDialog(12, m_calls.get(), &fakes::CallRecorder::onSecond);
  scene()->ShowDialog(13, m_calls.get(), &fakes::CallRecorder::onThird);
  // Three taps end the first 13 and raise progress to 13. The waiting 12 and the second 13 are
  // checked against that new value when their turn comes, not when they were asked for, so they
  // need no taps.
  readToTheEnd();
  EXPECT_EQ(m_calls->m_calls, (std::vector<std::string>{"first", "second", "third"}))
      << "12 and 13 were read by then, so they end at once";
  EXPECT_EQ(shownDialog(), nullptr);
  EXPECT_EQ(DialogTextInfoManager::GetInstance()->GetReadUpTo(), 13);
}

}  // namespace
