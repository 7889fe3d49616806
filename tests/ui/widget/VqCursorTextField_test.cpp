/*
 * Drives a VqCursorTextField on a running scene and reads back its string, shown text, cursor and
 * attachment. Text is sent to the shared IMEDispatcher instead of the field, so each test that
 * types first opens the field, by call or by tap. Touches come through the test base, which lets
 * the tap rules be checked by plain coordinates.
 */
#include "ui/widget/VqCursorTextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/IMEDispatcher.h"
#include "support/EngineTest.h"

namespace {

zivo::IMEDispatcher& ime() { return zivo::IMEDispatcher::getInstance(); }

// A field of 200 x 40 at (320, 480), anchored at its centre: it spans 220..420 x 460..500.
class VqCursorTextFieldTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = runScene();
    m_field = VqCursorTextField::textFieldWithPlaceHolder("Your name", "Thonburi", 28);
    ASSERT_NE(m_field, nullptr);
    m_field->setDesignedSize(zivo::Size(200, 40));
    m_field->setPosition(320, 480);
    m_scene->addChild(m_field);
  }
  void TearDown() override {
    // The dispatcher is a singleton that outlives the test, so the field is detached before the
    // base class takes the engine down.
    if (m_field->isAttachedWithIME()) m_field->closeIME();
    EngineTest::TearDown();
  }
  // Each piece is one dispatch, like one key press or one word committed by an input method. The
  // split matters, because the byte limit accepts or refuses a piece as a whole.
  void type(const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) ime().dispatchInsertText(piece);
  }
  bool open() const { return m_field->isAttachedWithIME(); }
  // Needs a field that has its cursor: getCursor() can be null, as the last test here shows.
  bool cursorShown() const { return m_field->getCursor()->isVisible(); }

  zivo::Scene* m_scene = nullptr;
  VqCursorTextField* m_field = nullptr;
};

TEST_F(VqCursorTextFieldTest, LimitCountsBytesAndRefusesWhatDoesNotFitWhole) {
  struct Case {
    int limit;
    std::vector<std::string> typed;
    std::string content;
    size_t characters;
  };
  // With a limit of 6, the seventh single letter is dropped, while "abcdefg" in one piece is 7
  // bytes and is refused whole, not cut to 6. "abcd" plus "efg" would also be 7, so "abcd" stays.
  // The three ideographs take 3 bytes each: two fill the 6 bytes and count as 2 characters, and
  // the third would need 9. The last text is exactly 30 bytes long, so a full field is allowed.
  const Case cases[] = {
      {6, {"a", "b", "c", "d", "e", "f", "g"}, "abcdef", 6},
      {6, {"abcdefg"}, "", 0},
      {6, {"abcd", "efg"}, "abcd", 4},
      {6, {"\xe4\xb8\x80", "\xe4\xba\x8c", "\xe4\xb8\x89"}, "\xe4\xb8\x80\xe4\xba\x8c", 2},
      {30, {"Zhang Wei the Third of Luoyang"}, "Zhang Wei the Third of Luoyang", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // The cases share one field, so text left from the previous one would use up part of the new
    // limit.
    m_field->setString("", "");
    m_field->setLimitNum(c.limit);
    m_field->openIME();
    type(c.typed);
    EXPECT_EQ(m_field->getString(), c.content);
    EXPECT_EQ(m_field->getCharCount(), c.characters);
    m_field->closeIME();
  }
}

TEST_F(VqCursorTextFieldTest, PasswordShowsOneStarPerByteAndKeepsTheText) {
  m_field->setIsPsw(true);
  m_field->openIME();
  type({"s", "e", "c", "r"});
  EXPECT_EQ(m_field->getShownText(), "****");
  EXPECT_EQ(m_field->getString(), "secr");
  ime().dispatchDeleteBackward();
  EXPECT_EQ(m_field->getShownText(), "***");
  EXPECT_EQ(m_field->getString(), "sec");
  // The cursor stands at the right end of the three stars, so its x equals the content width.
  EXPECT_EQ(m_field->getCursor()->getPosition().x, m_field->getContentSize().width);
  // Removes the three letters left. The placeholder then gives the field a shown text, yet the
  // cursor goes to 0 and not behind it.
  for (int i = 0; i < 3; ++i) ime().dispatchDeleteBackward();
  EXPECT_EQ(m_field->getShownText(), "Your name") << "empty: the placeholder";
  EXPECT_EQ(m_field->getCursor()->getPosition().x, 0);
}

TEST_F(VqCursorTextFieldTest, TapsOpenAndCloseDragsDoNeither) {
  struct Case {
    zivo::Vec2 down;
    zivo::Vec2 up;
    bool openBefore;
    bool openAfter;
  };
  // The rows run in order on one field, each starting in the state the row before left; openBefore
  // checks that link, so a row can't be moved or removed alone.
  const Case cases[] = {
      {{300, 480}, {300, 480}, false, true},   // a tap inside opens
      {{100, 100}, {100, 100}, true, false},   // a tap outside closes
      {{100, 100}, {100, 100}, false, false},  // and changes nothing on a closed field
      {{279, 480}, {300, 480}, false, false},  // a drag of 21 points ending inside
      {{280, 480}, {300, 480}, false, true},   // 20 points still count as a tap
      {{300, 420}, {300, 441}, true, true},    // a drag of 21 points ending outside leaves it open
      {{300, 480}, {300, 480}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.down.x) + "," + std::to_string(c.down.y));
    ASSERT_EQ(open(), c.openBefore);
    touchDown(c.down);
    touchUp(c.up);
    EXPECT_EQ(open(), c.openAfter);
    EXPECT_EQ(cursorShown(), c.openAfter);
  }
}

TEST_F(VqCursorTextFieldTest, ReturnClosesAndInsertsNothingAlsoWhenFull) {
  // "ab" leaves one byte free and "abc" none. In the full field the newline must be recognised as
  // Return before the limit turns it away, or the field would stay open.
  m_field->setLimitNum(3);
  for (const char* before : {"ab", "abc"}) {
    SCOPED_TRACE(before);
    m_field->setString(before, before);
    m_field->openIME();
    type({"\n"});
    EXPECT_FALSE(open());
    EXPECT_EQ(m_field->getString(), before);
  }
}

TEST_F(VqCursorTextFieldTest, TouchClearEmptiesTheFieldAtEveryOpening) {
  m_field->SetTouchClear(true);
  m_field->setColor(zivo::Color3B(10, 20, 30));
  m_field->setString("Ann", "Ann");
  tap({300, 480});
  EXPECT_EQ(m_field->getString(), "");
  EXPECT_EQ(m_field->getShownText(), "Your name");
  EXPECT_EQ(m_field->getColor(), zivo::Color3B(10, 20, 30)) << "the placeholder in the field's own colour";
  type({"Bo"});
  m_field->closeIME();
  // The first clearing came from a tap, this one from openIME(): it belongs to opening the field,
  // not to the touch.
  m_field->openIME();
  EXPECT_EQ(m_field->getString(), "");
}

TEST_F(VqCursorTextFieldTest, FieldWithoutDesignedSizeCannotBeTapped) {
  // A null placeholder is accepted and shows as an empty text. No designed size is set, so even a
  // tap exactly on the position finds nothing to hit.
  VqCursorTextField* bare = VqCursorTextField::textFieldWithPlaceHolder(nullptr, "Thonburi", 28);
  ASSERT_NE(bare, nullptr);
  bare->setPosition(320, 200);
  m_scene->addChild(bare);
  tap({320, 200});
  EXPECT_FALSE(bare->isAttachedWithIME());
  EXPECT_EQ(bare->getShownText(), "");
}

TEST_F(VqCursorTextFieldTest, FieldWithoutItsCursorPictureStillTakesText) {
  // Must precede the creation of the field: with the writable folder as the sole search root, the
  // cursor picture is not found.
  zivo::FileUtils::getInstance()->setSearchRoots({writablePath()});
  VqCursorTextField* field = VqCursorTextField::textFieldWithPlaceHolder("Key", "Thonburi", 28);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getCursor(), nullptr);
  field->setDesignedSize(zivo::Size(100, 40));
  field->setPosition(320, 200);
  m_scene->addChild(field);
  tap({320, 200});
  ASSERT_TRUE(field->isAttachedWithIME());
  type({"x1"});
  EXPECT_EQ(field->getString(), "x1");
  // TearDown closes only m_field, so this second field has to be detached here.
  field->closeIME();
}

}  // namespace
