/*
 * Lays out marked-up text and checks the runs it is split into, then taps links and cards inside
 * such text. The layout tests turn the children of a text into plain records of string, place and
 * colour and compare them with tables. The link tests put a text on the stage, tap its first run
 * and read what reached the recorded Java calls, the script bridge or a native callback. In the
 * layout tests plain characters count half the font size and multi-byte ones the whole size.
 */
#include "ui/widget/CLabelRichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "tests/ui/FakeScreens.h"
#include "ui/widget/CLabelRichTextChild.h"

namespace {

using zivo::Vec2;

struct TextRun {
  std::string text;
  float x;
  float y;  // lines down from the top, in points
  zivo::Color3B color = zivo::Color3B(255, 255, 255);
  // Compares the floats exactly, which works because the expected positions are whole numbers.
  bool operator==(const TextRun& o) const {
    return text == o.text && x == o.x && y == o.y && color == o.color;
  }
};

// Lets the test framework print a run when a comparison fails. The colour parts are cast to int
// because single bytes would be written as characters.
std::ostream& operator<<(std::ostream& out, const TextRun& run) {
  return out << "{\"" << run.text << "\" " << run.x << "," << run.y << " " << int(run.color.r) << "/"
             << int(run.color.g) << "/" << int(run.color.b) << "}";
}

constexpr float kBoxHeight = 200;

// Flips y so that 0 is the first line and 20 the second. That holds only for texts made with a box
// of kBoxHeight. Each child must be a CLabelRichTextChild, since the cast is not checked.
std::vector<TextRun> Runs(CLabelRichText* text) {
  std::vector<TextRun> runs;
  for (zivo::Node* child : text->getChildren()) {
    auto* run = dynamic_cast<CLabelRichTextChild*>(child);
    runs.push_back(
        {run->getString(), run->getPositionX(), kBoxHeight - run->getPositionY(), run->getColor()});
  }
  return runs;
}

class CLabelRichTextTest : public testsupport::EngineTest {};

TEST_F(CLabelRichTextTest, RunsAndLineBreaks) {
  const zivo::Color3B red(255, 0, 0);
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<TextRun> runs;
    // One line is as wide as its text, several lines are as wide as the box. The height is 20 for
    // each line.
    zivo::Size size;
  };
  // At size 20, "Hello " is 6 * 10 = 60 wide, so "red" starts at 60 and " world" at 90. Text that
  // fits whole is not broken: ten digits fill a width of 100. Longer text keeps 20 free, so
  // "abcdefg" takes 70 and the "h", which would reach 80, starts the next line. In a width of 35
  // only 15 remain, less than one wide character, so each goes alone.
  const std::vector<Case> cases = {
      {"colour run",
       "Hello {cg color='255000000'}red{/cg} world",
       400,
       {{"Hello ", 0, 0}, {"red", 60, 0, red}, {" world", 90, 0}},
       {150, 20}},
      {"a character before a section",
       "a{cg}b{/cg}",
       400,
       {{"a", 0, 0}, {"b", 10, 0}, {"", 20, 0}},
       {20, 20}},
      {"an unclosed section stays literal",
       "x {cg color='1'}open",
       400,
       {{"x ", 0, 0}, {"{cg color='1'}open", 20, 0}},
       {200, 20}},
      {"malformed markup adds nothing", "{cg color='1'}a < b{/cg}c", 400, {{"c", 0, 0}}, {10, 20}},
      {"one line is as high as the default size",
       "{cg size='30'}A{/cg}",
       400,
       {{"A", 0, 0}, {"", 15, 0}},
       {15, 20}},
      {"a break keeps one font size of margin",
       "abcdefghijkl",
       100,
       {{"abcdefg", 0, 0}, {"hijkl", 0, 20}},
       {100, 40}},
      {"multi-byte characters count a whole size",
       "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE4\xBD\x93",
       70,
       {{"\xE4\xB8\xAD\xE6\x96\x87", 0, 0}, {"\xE5\xAD\x97\xE4\xBD\x93", 0, 20}},
       {70, 40}},
      {"a character wider than any line goes alone",
       "\xE4\xB8\xAD\xE4\xB8\xAD",
       35,
       {{"\xE4\xB8\xAD", 0, 0}, {"\xE4\xB8\xAD", 0, 20}, {"", 0, 40}},
       {35, 60}},
      {"a run at the right edge starts a new line",
       "0123456789{cg}ab{/cg}",
       100,
       {{"0123456789", 0, 0}, {"ab", 0, 20}},
       {100, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLabelRichText* text = CLabelRichText::create(c.text, "Thonburi", 20, zivo::Size(c.width, kBoxHeight));
    ASSERT_NE(text, nullptr);
    std::vector<TextRun> runs = Runs(text);
    std::vector<TextRun> expected = c.runs;
    // The trailing plain run is empty when the text ends in a section.
    if (!expected.empty() && expected.back().text.empty()) expected.pop_back();
    // Empty runs are dropped from the result and the last empty one from the expectation, so the
    // empty entries in the table show the layout but are not compared.
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const TextRun& r) { return r.text.empty(); }),
               runs.end());
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(text->getContentSize(), c.size);
  }
}

TEST_F(CLabelRichTextTest, UnsafeUtf8AndTooNarrowBoxesEndCleanly) {
  testsupport::LogCapture lines;
  // The section's font size, 50, is larger than the whole box width of 40. The text is still
  // created, but its runs are empty and the reason is logged.
  for (const TextRun& run :
       Runs(CLabelRichText::create("{cg size='50'}big{/cg}", "Thonburi", 20, zivo::Size(40, 100)))) {
    EXPECT_EQ(run.text, "");
  }
  EXPECT_TRUE(lines.contains("RichText width too small"));
  // The width of 60 forces line breaks inside these strings, which hold a cut-off lead byte, stray
  // continuation bytes, and 40 lead bytes that each announce three: 40 is 13 * 3 + 1, so the last
  // one has nothing after it.
  for (const std::string& text : {std::string("abcdefgh\xF0"), std::string("abcdefgh\xFF\x80"),
                                  std::string("\x80\x80") + "abcdefghijkl", std::string(40, '\xE4')}) {
    CLabelRichText* label = CLabelRichText::create(text, "Thonburi", 20, zivo::Size(60, kBoxHeight));
    ASSERT_NE(label, nullptr);
    std::string joined;
    for (const TextRun& run : Runs(label)) joined += run.text;
    EXPECT_EQ(joined, text) << "every byte lands in some run";
  }
  EXPECT_EQ(CLabelRichText::getUTF8CharLen(0x41), 1);
  // A continuation byte has length 0, so code that steps by this result must not rely on it to
  // move forward.
  EXPECT_EQ(CLabelRichText::getUTF8CharLen(0x80), 0);
  EXPECT_EQ(CLabelRichText::getUTF8CharLen(0xC3), 2);
  EXPECT_EQ(CLabelRichText::getUTF8CharLen(0xE4), 3);
  EXPECT_EQ(CLabelRichText::getUTF8CharLen(0xFF), 4);
  // The decimal digits are read in threes: 255, 051, 000.
  EXPECT_EQ(CLabelRichText::parseColor(255051000), zivo::Color3B(255, 51, 0));
  // Parts above 255 wrap round at 256: 300 gives 44, 999 gives 231 and 256 gives 0.
  EXPECT_EQ(CLabelRichText::parseColor(300999256), zivo::Color3B(44, 231, 0));
}

class CLabelRichTextLinkTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::JniHelper::setJavaCaller(&java);
    CGScriptBridge::Install(&bridge);
    scene = runScene();
  }
  void TearDown() override {
    // The texts go first, while the bridge is still installed, because a text gives back its
    // script handler through the bridge when it ends. Only then are the bridge and the Java
    // recorder, both members of this fixture, unhooked.
    scene->removeAllChildren();
    step();
    CGScriptBridge::Install(nullptr);
    zivo::JniHelper::setJavaCaller(nullptr);
    EngineTest::TearDown();
  }
  CLabelRichText* Show(const std::string& markup) {
    CLabelRichText* text = CLabelRichText::create(markup, "Thonburi", 20, zivo::Size(400, 100));
    text->setPosition(0, 500);
    scene->addChild(text);
    return text;
  }
  // The centre of the first run, in the world.
  Vec2 FirstRun(CLabelRichText* text) {
    // Needs a text with at least one run. Half the run's width and 10 points, half a line, lead
    // from its corner to its middle.
    zivo::Node* run = text->getChildren().front();
    return text->convertToWorldSpace(run->getBoundingBox().origin +
                                     Vec2(run->getContentSize().width / 2, 10));
  }

  zivo::JavaCallRecorder java;
  fakes::FakeScriptBridge bridge;
  zivo::Scene* scene = nullptr;
};

class CardReceiver : public zivo::Ref {
 public:
  bool onCard(void* value) {
    // The value arrives as a C string and is copied, so the list does not depend on the caller's
    // memory.
    cards.push_back(static_cast<const char*>(value));
    return true;
  }
  std::vector<std::string> cards;
};

TEST_F(CLabelRichTextLinkTest, WebLinksOpenOnlyHttpAddressesOnRelease) {
  struct Case {
    const char* markup;
    const char* opened;  // null: refused
  };
  // With link='1' the text of the section is the address, otherwise the attribute is. The scheme
  // is matched without regard to case, and "http:evil" is refused because the slashes are missing.
  const Case cases[] = {
      {"{cg link='1'}http://news.example/today{/cg}", "openURL(http://news.example/today)"},
      {"{cg link='https://shop.example/a?b=1'}the shop{/cg}", "openURL(https://shop.example/a?b=1)"},
      {"{cg link='HTTP://LOUD.example'}loud{/cg}", "openURL(HTTP://LOUD.example)"},
      {"{cg link='javascript:alert(1)'}script{/cg}", nullptr},
      {"{cg link='1'}file:///data/secret{/cg}", nullptr},
      {"{cg link='intent://x#Intent;end'}app{/cg}", nullptr},
      {"{cg link='http:evil'}half{/cg}", nullptr},
  };
  testsupport::LogCapture lines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    java.clear();
    CLabelRichText* text = Show(c.markup);
    const Vec2 at = FirstRun(text);
    touchDown(at);
    // Opening waits for the release, so a finger that lands on a link can still move away.
    EXPECT_TRUE(java.describedCalls().empty()) << "nothing on touch-down";
    touchUp(at);
    if (c.opened) {
      EXPECT_EQ(java.describedCalls(), std::vector<std::string>{c.opened});
    } else {
      EXPECT_TRUE(java.describedCalls().empty());
      EXPECT_TRUE(lines.contains("RichText link refused"));
    }
    text->removeFromParent();
  }
  CLabelRichText* text = Show("{cg link='1'}http://a.example{/cg}");
  java.clear();
  touchDown(FirstRun(text));
  // This point is outside the text, which starts at x = 0 and is at most 400 wide.
  touchUp(Vec2(600, 100));
  EXPECT_TRUE(java.describedCalls().empty()) << "released elsewhere";
  text->setVisible(false);
  tap(FirstRun(text));
  EXPECT_TRUE(java.describedCalls().empty()) << "hidden";
}

TEST_F(CLabelRichTextLinkTest, CardValuesGoToTheCallbackOrTheScript) {
  CLabelRichText* text = Show("{cg card='1203' link=''}Sun Blade{/cg}");
  // The section makes one run, and the empty plain run after it makes the other.
  ASSERT_EQ(text->getChildrenCount(), 2u);
  EXPECT_EQ(dynamic_cast<CLabelRichTextChild*>(text->getChildren().front())->getLinkKind(),
            CLabelRichTextChild::E_LINK_URL)
      << "link wins over card";
  text->removeFromParent();

  text = Show("{cg card='1203'}Sun Blade{/cg} and more");
  // With no native callback set, a tap on a card goes to this script handler, recorded as handler
  // and value, "7:1203".
  text->SetCallBacklua(7);
  tap(FirstRun(text));
  tap(FirstRun(text));
  EXPECT_EQ(bridge.m_handlerCalls, (std::vector<std::string>{"7:1203", "7:1203"})) << "the handler stays";
  auto* receiver = new CardReceiver();
  text->SetCallBack(receiver, &CardReceiver::onCard);
  // Gives up the test's own reference, so from here on the receiver lives only through the
  // callback.
  receiver->release();
  tap(FirstRun(text));
  EXPECT_EQ(receiver->cards, std::vector<std::string>{"1203"}) << "the callback keeps its target";
  EXPECT_EQ(bridge.m_handlerCalls.size(), 2u);
  // Setting a new handler gives back number 7 and drops the native callback. The receiver is not
  // read after this, as the text held its last reference.
  text->SetCallBacklua(9);
  EXPECT_EQ(bridge.m_released, std::vector<int>{7});
  tap(FirstRun(text));
  EXPECT_EQ(bridge.m_handlerCalls.size(), 3u) << "the script handler replaced the native callback";
  EXPECT_EQ(bridge.m_handlerCalls.back(), "9:1203");
  // Holding the text separates its removal from its end. After the final release and one frame,
  // handler 9 must have been given back as well, and 7 not a second time.
  text->retain();
  text->removeFromParent();
  text->release();
  step();
  EXPECT_EQ(bridge.m_released, (std::vector<int>{7, 9}));
}

}  // namespace
