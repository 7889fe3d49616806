/*
 * Compares the deterministic text metrics with those of a real font, and checks what happens when
 * a glyph or a font file is missing. Which metrics a label is measured with depends on the
 * TextMetrics instance set when it is created.
 */
#include <gtest/gtest.h>

#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/zivo.h"
#include "support/DrawingTest.h"
#include "support/EngineLogCapture.h"
#include "support/TestPaths.h"

namespace {

class FreeTypeTextMetricsTest : public testsupport::DrawingTest {};

TEST_F(FreeTypeTextMetricsTest, LabelSizesComeFromTheFontOnlyWhenItIsInstalled) {
  zivo::LabelTTF* fixed = zivo::LabelTTF::create("Wiii", "Arial", 20);
  EXPECT_FLOAT_EQ(fixed->getContentSize().width, 40);  // the deterministic model: 4 x 0.5 x 20
  EXPECT_FLOAT_EQ(fixed->getContentSize().height, 25);

  useSystemFont();
  auto face = zivo::FontLibrary::getInstance().getDefaultFace();
  const zivo::TextMetrics& metrics = zivo::TextMetrics::getInstance();
  // The deterministic model gives W and i the same width, so this holds just for a real
  // proportional font.
  EXPECT_GT(metrics.advance("W", 20), 2 * metrics.advance("i", 20));
  EXPECT_FLOAT_EQ(metrics.advance("W", 40), 2 * metrics.advance("W", 20));
  EXPECT_FLOAT_EQ(metrics.lineHeight(20), face->lineHeight(20));
  zivo::LabelTTF* measured = zivo::LabelTTF::create("Wiii", "Arial", 20);
  EXPECT_FLOAT_EQ(measured->getContentSize().width, metrics.width("Wiii", 20));
  EXPECT_NE(measured->getContentSize().width, 40);

  // Null brings the deterministic model back, and a new label measures 40 again.
  zivo::TextMetrics::setInstance(nullptr);
  EXPECT_FLOAT_EQ(zivo::LabelTTF::create("Wiii", "Arial", 20)->getContentSize().width, 40);
}

TEST_F(FreeTypeTextMetricsTest, MissingCharactersAndFontFilesFallBack) {
  auto face = zivo::FontLibrary::getInstance().getDefaultFace();
  ASSERT_TRUE(face);
  // A character outside the font still advances (its missing-glyph shape).
  EXPECT_GT(face->advance(0x4E2D, 20), 0);
  EXPECT_FALSE(face->glyph('A', 20).coverage.empty());
  // A label naming a font file that is not there draws with the default face.
  EXPECT_EQ(zivo::FontLibrary::getInstance().faceFor("fonts/missing.ttf"), face);
  testsupport::EngineLogCapture log;
  // The plist exists and can be read, so the load fails on its content.
  EXPECT_EQ(zivo::FontFace::load(testsupport::fixturePath("engine/texts.plist")), nullptr);
  EXPECT_TRUE(log.contains("is no font"));
}

}  // namespace
