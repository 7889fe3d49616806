/*
 * Checks how text turns into lines and sizes for the three kinds of label: system font, bitmap
 * font and character map. System font sizes come from a metrics model with fixed advances, so the
 * expected numbers can be worked out by hand, while the other two take theirs from font files in
 * the fixture folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/TextMetrics.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::Size;

class LabelTest : public testsupport::EngineTest {
 protected:
  // The relative font names in the tests, such as fonts/number.fnt, are found through this root.
  void SetUp() override {
    EngineTest::SetUp();
    zivo::FileUtils::getInstance()->addSearchRoot(testsupport::fixturePath("engine"));
  }
};

struct LayoutCase {
  const char* name;
  std::string text;
  // Zero means no limit: only line feeds break the text.
  float maxWidth;
  std::vector<std::string> lines;
  // The widest line, not the limit: "hello world" within 60 gives 50, as the space at the break is
  // dropped.
  float width;
};

// Font size 20: an ASCII byte is 10 points wide, a multi-byte character 20.
TEST_F(LabelTest, TheMetricsModelMeasuresAndWrapsText) {
  const LayoutCase cases[] = {
      {"ascii", "abc", 0, {"abc"}, 30},
      {"multi-byte", "你好", 0, {"你好"}, 40},
      {"line feeds", "ab\ncd e", 0, {"ab", "cd e"}, 40},
      {"wraps before the word that passes the width", "hello world", 60, {"hello", "world"}, 50},
      {"breaks a word wider than the width", "abcdefgh", 30, {"abc", "def", "gh"}, 30},
      {"breaks between multi-byte characters", "你好世界", 50, {"你好", "世界"}, 40},
      {"empty", "", 100, {}, 0},
  };
  const zivo::TextMetrics& metrics = zivo::TextMetrics::getInstance();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    zivo::TextBlock block = metrics.layout(c.text, 20, c.maxWidth);
    EXPECT_EQ(block.lines, c.lines);
    EXPECT_FLOAT_EQ(block.width, c.width);
  }
}

TEST_F(LabelTest, SystemFontLabelsAreSizedByTheirTextOrTheirDimensions) {
  zivo::LabelTTF* line = zivo::LabelTTF::create("Unknown Error 7", "Thonburi", 28);
  ASSERT_NE(line, nullptr);
  // Half the font size for each of the 15 bytes, and 35 for one line.
  EXPECT_EQ(line->getContentSize(), Size(15 * 14, 35));

  std::string message(100, 'x');
  zivo::LabelTTF* block = zivo::LabelTTF::create(message, "Thonburi", 28, Size(464, 130), zivo::E_ALIGN_LEFT);
  EXPECT_EQ(block->getContentSize(), Size(464, 130));
  // 464 / 14 leaves room for 33 letters, so 100 letters make lines of 33, 33, 33 and 1. They need
  // 140 points, yet the given height of 130 stands.
  EXPECT_EQ(block->getLineCount(), 4u);
  EXPECT_EQ(block->getLines()[0], std::string(33, 'x'));
  // A height of zero lets the label grow with its lines while the width still wraps them.
  zivo::LabelTTF* body = zivo::LabelTTF::create(message, "Thonburi", 28, Size(464, 0), zivo::E_ALIGN_LEFT);
  EXPECT_EQ(body->getContentSize(), Size(464, 4 * 35));

  line->setString("");
  EXPECT_EQ(line->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, BitmapFontAndCharacterMapLabelsNeedTheirFontFiles) {
  zivo::LabelBMFont* number = zivo::LabelBMFont::create("123", "fonts/number.fnt");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getContentSize(), Size(36, 30));
  EXPECT_EQ(zivo::LabelBMFont::create("1", "fonts/notafont.fnt"), nullptr);
  EXPECT_EQ(zivo::LabelBMFont::create("1", "fonts/missing.fnt"), nullptr);

  zivo::LabelAtlas* digits = zivo::LabelAtlas::create("12345", "fonts/digits.plist");
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->getContentSize(), Size(50, 12));
  EXPECT_EQ(digits->getStartCharacter(), '0');
  // A new string resizes the label at once, at 10 points per character.
  digits->setString("9");
  EXPECT_EQ(digits->getContentSize(), Size(10, 12));
  EXPECT_EQ(zivo::LabelAtlas::create("1", "fonts/missing.plist"), nullptr);
}

}  // namespace
