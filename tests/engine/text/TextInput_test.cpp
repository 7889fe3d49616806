/*
 * Feeds typed text through the shared IME dispatcher and checks the text field and the edit box
 * that receive it. A receiver must be attached first, by attachWithIME or by a tap, and a newline
 * detaches it. Lengths and deletions go by whole UTF-8 characters, not bytes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/EditBox.h"
#include "engine/text/IMEDispatcher.h"
#include "engine/text/TextFieldTTF.h"
#include "support/EngineTest.h"

namespace {

class TextInputTest : public testsupport::EngineTest {
 protected:
  zivo::IMEDispatcher& ime() { return zivo::IMEDispatcher::getInstance(); }
};

TEST_F(TextInputTest, TextFieldShowsPlaceholderUntilTypedAndStopsAtTheReturnKey) {
  zivo::Scene* scene = runScene();
  auto* field = zivo::TextFieldTTF::textFieldWithPlaceHolder("name", "Thonburi", 20);
  scene->addChild(field);
  EXPECT_EQ(field->getShownText(), "name");
  EXPECT_FALSE(ime().isKeyboardShown());
  ASSERT_TRUE(field->attachWithIME());
  ime().dispatchInsertText("ab");
  ime().dispatchInsertText("\xE4\xBD\xA0");  // one three-byte character
  EXPECT_EQ(field->getString(), "ab\xE4\xBD\xA0");
  EXPECT_EQ(field->getCharCount(), 3u);
  // Removes all three bytes of the last character; dropping one would leave broken UTF-8.
  ime().dispatchDeleteBackward();
  EXPECT_EQ(field->getString(), "ab");
  // The newline splits the text: "c" is kept, the keyboard closes and "d" is dropped.
  ime().dispatchInsertText("c\nd");
  EXPECT_EQ(field->getString(), "abc");
  EXPECT_FALSE(ime().isKeyboardShown());
  ime().dispatchInsertText("ignored");
  EXPECT_EQ(field->getString(), "abc");
  field->setString("");
  EXPECT_EQ(field->getShownText(), "name");
}

TEST_F(TextInputTest, OnlyOneReceiverAtATimeAndADyingOneLetsGo) {
  auto* first = zivo::TextFieldTTF::textFieldWithPlaceHolder("", "Thonburi", 20);
  auto* second = zivo::TextFieldTTF::textFieldWithPlaceHolder("", "Thonburi", 20);
  second->retain();
  first->retain();
  first->attachWithIME();
  second->attachWithIME();
  EXPECT_FALSE(first->isAttachedWithIME());
  EXPECT_TRUE(second->isAttachedWithIME());
  // The pool still holds the reference from creation, so the field dies in the step below while it
  // is the attached receiver.
  second->release();
  step();  // the autorelease pool lets go of the last reference
  EXPECT_FALSE(ime().isKeyboardShown());
  ime().dispatchInsertText("safe");
  first->release();
}

TEST_F(TextInputTest, EditBoxOpensOnATapAndKeepsItsMaximumOfCharacters) {
  zivo::Scene* scene = runScene();
  auto* box = zivo::EditBox::create(zivo::Size(300, 60), zivo::Scale9Sprite::create("UI/Common/img_shrIpt.png"));
  ASSERT_NE(box, nullptr);
  box->setPosition(320, 480);
  box->setMaxLength(4);
  box->setPlaceHolder("say");
  scene->addChild(box);
  step();
  EXPECT_EQ(box->getLabel()->getString(), "say");
  tap({320, 480});
  EXPECT_TRUE(box->isKeyboardOpen());
  // The limit of 4 counts characters, so a, b, the three-byte one and x fit, six bytes in all, and
  // "yz" is cut.
  ime().dispatchInsertText("ab\xE4\xBD\xA0xyz");
  EXPECT_EQ(box->getText(), "ab\xE4\xBD\xA0x");
  ime().dispatchDeleteBackward();
  ime().dispatchDeleteBackward();
  EXPECT_EQ(box->getText(), "ab");
  ime().dispatchInsertText("\n");
  EXPECT_FALSE(box->isKeyboardOpen());
  box->removeFromParent();
}

}  // namespace
