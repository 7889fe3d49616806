/*
 * Checks where sprites get their picture and size: from an image file, from a named frame of a
 * sheet, or from a nine-slice panel. Loading goes through the shared texture and frame caches, so
 * the tests look at those caches, at the log and at the sprite itself. The last test ties drawing
 * to the director's clock, which stamps a texture with the time of its last use.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineLogCapture.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::Size;
using zivo::Sprite;

class SpriteTest : public testsupport::EngineTest {
 protected:
  // Image and sheet names in the tests are relative to this root.
  void SetUp() override {
    EngineTest::SetUp();
    zivo::FileUtils::getInstance()->addSearchRoot(testsupport::fixturePath("engine"));
  }
};

// Size and alpha are compared only for files that load; the failing rows leave them empty.
struct ImageCase {
  const char* file;
  bool loads;
  Size size;
  bool alpha;
};

TEST_F(SpriteTest, TakesItsSizeFromTheImageAndFailsWithoutOne) {
  const ImageCase cases[] = {
      {"images/box24x16.png", true, {24, 16}, true},    {"images/opaque8x8.png", true, {8, 8}, false},
      {"images/photo20x10.jpg", true, {20, 10}, false}, {"images/broken.png", false, {}, false},
      {"images/truncated.png", false, {}, false},       {"images/missing.png", false, {}, false},
  };
  // Has to exist before the first load, as the message about the missing file is looked for at the
  // end.
  testsupport::EngineLogCapture log;
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.file);
    Sprite* sprite = Sprite::create(c.file);
    ASSERT_EQ(sprite != nullptr, c.loads);
    // A null sprite is the expected result for the broken, truncated and missing files.
    if (!sprite) continue;
    EXPECT_EQ(sprite->getContentSize(), c.size);
    EXPECT_EQ(sprite->getTexture()->hasAlpha(), c.alpha);
    EXPECT_EQ(sprite->getAnchorPoint(), zivo::Vec2(0.5f, 0.5f));
  }
  EXPECT_TRUE(log.contains("images/missing.png"));
}

TEST_F(SpriteTest, TexturesLoadOnceAndFollowTheDefaultPixelFormat) {
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGBA4444);
  Sprite* first = Sprite::create("images/box24x16.png");
  // The format counts when a texture is loaded. The second sprite finds the picture in the cache,
  // so it shares the first texture and its RGBA4444 format.
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGBA8888);
  Sprite* second = Sprite::create("images/box24x16.png");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->getTexture(), second->getTexture());
  EXPECT_EQ(first->getTexture()->getPixelFormat(), zivo::Texture2D::E_PIXEL_RGBA4444);
  EXPECT_EQ(zivo::TextureCache::getInstance()->getTextureCount(), 1u);
}

TEST_F(SpriteTest, SheetsFillTheFrameCacheAndSkipMalformedFrames) {
  testsupport::EngineLogCapture log;
  zivo::SpriteFrameCache* frames = zivo::SpriteFrameCache::getInstance();
  // Bad entries do not fail the sheet: the two usable frames are kept, and the others are named in
  // the log.
  ASSERT_TRUE(frames->addSpriteFramesWithFile("sheets/effects.plist"));
  EXPECT_EQ(frames->getFrameCount(), 2u);
  EXPECT_TRUE(log.contains("outside.png"));
  EXPECT_TRUE(log.contains("garbled.png"));

  Sprite* spark = Sprite::createWithSpriteFrameName("spark_01.png");
  ASSERT_NE(spark, nullptr);
  // The sprite keeps the frame's full size of 20 by 20 although only 16 by 16 pixels of the
  // texture are drawn.
  EXPECT_EQ(spark->getContentSize(), Size(20, 20));
  EXPECT_EQ(spark->getTextureRect(), zivo::Rect(0, 0, 16, 16));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("spark_02.png")->getTextureRect(), zivo::Rect(16, 0, 16, 16));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("spark_03.png"), nullptr);

  spark->setDisplayFrame(frames->spriteFrameByName("spark_02.png"));
  EXPECT_TRUE(spark->isFrameDisplayed(frames->spriteFrameByName("spark_02.png")));
  EXPECT_FALSE(frames->addSpriteFramesWithFile("sheets/missing.plist"));
}

TEST_F(SpriteTest, NineSliceSpritesStretchToThePreferredSize) {
  zivo::Scale9Sprite* panel = zivo::Scale9Sprite::create("images/box24x16.png");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), Size(24, 16));
  // Without given insets the picture is cut into thirds: 24 / 3 = 8 across and 16 / 3 down.
  EXPECT_EQ(panel->getCapInsets(), zivo::Rect(8, 16.0f / 3, 8, 16.0f / 3));
  panel->setPreferredSize(Size(464, 88));
  EXPECT_EQ(panel->getContentSize(), Size(464, 88));
  // The stretch changes the content size only; the size of the source picture is still available.
  EXPECT_EQ(panel->getOriginalSize(), Size(24, 16));
  EXPECT_EQ(zivo::Scale9Sprite::create("images/missing.png"), nullptr);
}

TEST_F(SpriteTest, ADrawMarksItsTextureUsedAtTheDirectorsClock) {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::Scene* scene = runScene();
  Sprite* sprite = Sprite::create("images/box24x16.png");
  ASSERT_NE(sprite, nullptr);
  scene->addChild(sprite);
  zivo::Texture2D* texture = sprite->getTexture();
  step(3);
  // Exact equality holds because the draw stores the clock's own value.
  EXPECT_EQ(texture->getLastUseTime(), director->getTotalTime());
  EXPECT_GT(texture->getLastUseTime(), 0);

  // Set by hand between frames: a picture of the screen draws at the new time, the next frame after it.
  director->setTotalTime(100);
  // Draws without advancing the clock, so the stamp is exactly the time set above.
  director->getRenderer()->renderFrame();
  EXPECT_EQ(texture->getLastUseTime(), 100);
  step();
  // A step moves the clock first and draws afterwards. The cast makes the sum in double precision,
  // which the exact comparison needs.
  EXPECT_EQ(texture->getLastUseTime(), 100 + static_cast<double>(kFrame));
}

}  // namespace
