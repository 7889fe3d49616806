/*
 * Checks the pixels of the software renderer at two levels. The lower tests hand a QuadDraw to
 * Rasterizer::draw on a Canvas over an Image, often drawing the same quad by two routes and
 * comparing the results, so that neither picture has to be spelled out. The others build sprites,
 * labels or layers and read the frame that drawScene or Renderer::renderFrame returns. World y
 * runs upwards while image rows run down from the top, so expected rows are often counted from the
 * other end. Some tests change shared settings, such as the default texture format and the choice
 * of pixel loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/PendingFill.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/Rasterizer.h"
#include "engine/zivo.h"
#include "support/DrawingTest.h"

namespace {

using zivo::Color4B;
using zivo::Image;

class NodeDrawingTest : public testsupport::DrawingTest {
 protected:
  static int countPixels(const Image& image, Color4B color) {
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
      for (int x = 0; x < image.getWidth(); ++x) count += image.pixel(x, y) == color;
    }
    return count;
  }
};

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance) {
  // The channels are bytes but subtract as int, so a difference can be negative before abs; the
  // largest of the four decides.
  int worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                        std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
  if (worst <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                       << "," << int(actual.a) << ") is " << worst << " away";
}

const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);

TEST_F(NodeDrawingTest, QuadFillsThePixelsWhoseCentresItCovers) {
  Image image(20, 20, kBlack);
  // This transform maps y to 20 - y: the rectangle's y from 4 to 10 becomes rows 10 to 15, and 10
  // x 6 centres give the 60 pixels.
  zivo::Canvas canvas(image, zivo::AffineTransform::make(1, 0, 0, -1, 0, 20));
  zivo::QuadDraw quad;
  quad.rect = zivo::Rect(3, 4, 10, 6);
  quad.color = kRed;
  zivo::Rasterizer::draw(canvas, quad, zivo::AffineTransform::identity());
  EXPECT_EQ(countPixels(image, kRed), 60);
  EXPECT_EQ(image.pixel(3, 10), kRed);  // bottom-left origin: rows 10..15 from the top
  EXPECT_EQ(image.pixel(12, 15), kRed);
  EXPECT_EQ(image.pixel(13, 15), kBlack);
  EXPECT_EQ(image.pixel(3, 9), kBlack);

  // Half a pixel off: the centres decide, nothing is drawn twice or lost between neighbours.
  Image shared(20, 20, Color4B(0, 0, 0, 0));
  zivo::Canvas sharedCanvas(shared, zivo::AffineTransform::make(1, 0, 0, -1, 0, 20));
  // With both factors 1 the draws add up, so a pixel hit twice would hold alpha 255 instead of 128
  // and show in the second count.
  quad.color = Color4B(0, 0, 0, 128);
  quad.blend = zivo::BlendFunc{1, 1};
  // The quads meet at x = 7.5, exactly on the centres of column 7. That column has to go to one of
  // them alone, which gives 25 + 25 = 50 pixels.
  for (float x : {2.5f, 7.5f}) {
    quad.rect = zivo::Rect(x, 2.5f, 5, 5);
    zivo::Rasterizer::draw(sharedCanvas, quad, zivo::AffineTransform::identity());
  }
  EXPECT_EQ(countPixels(shared, Color4B(0, 0, 0, 128)), 50);
  EXPECT_EQ(countPixels(shared, Color4B(0, 0, 0, 255)), 0);
}

TEST_F(NodeDrawingTest, UnscaledSpriteShowsItsTexelsExactly) {
  Image art = quadrants(8);
  art.setPixel(1, 1, Color4B(10, 20, 30, 255));
  zivo::Sprite* sprite = zivo::Sprite::create(writePicture("art.png", art));
  sprite->setAnchorPoint(zivo::Vec2(0, 0));
  sprite->setPosition(4, 4);
  Image frame = drawScene(sprite, 16, 16);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(frame.pixel(4 + x, 4 + y), art.pixel(x, y)) << x << "," << y;
  }
}

TEST_F(NodeDrawingTest, RotatedSheetFrameLooksLikeTheUnrotatedPicture) {
  // A 6 x 4 picture stored turned a quarter clockwise in a 4 x 6 sheet, as sheet packers do.
  Image upright(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x)
      upright.setPixel(x, y, Color4B(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 7, 255));
  }
  Image sheet(4, 6);
  for (int y = 0; y < 4; ++y) {
    // A quarter turn clockwise sends (x, y) to column 3 - y and row x: the upright top left (0, 0)
    // lands at the sheet's top right (3, 0).
    for (int x = 0; x < 6; ++x) sheet.setPixel(3 - y, x, upright.pixel(x, y));
  }
  zivo::Texture2D* sheetTexture =
      zivo::TextureCache::getInstance()->addImage(writePicture("sheet.png", sheet));
  // The frame's rectangle is given as 6 x 4, its size upright, although it occupies 4 x 6 texels
  // of the sheet; the flag true says it is stored turned.
  zivo::SpriteFrame* frame = zivo::SpriteFrame::createWithTexture(sheetTexture, zivo::Rect(0, 0, 6, 4), true,
                                                                  zivo::Vec2(), zivo::Size(6, 4));
  zivo::Node* root = zivo::Node::create();
  zivo::Sprite* fromSheet = zivo::Sprite::createWithSpriteFrame(frame);
  fromSheet->setPosition(3, 2);
  root->addChild(fromSheet);
  zivo::Sprite* plain = zivo::Sprite::create(writePicture("upright.png", upright));
  plain->setPosition(3, 8);
  root->addChild(plain);
  // In the 10 high frame the sheet's sprite, centred at y = 2, fills rows 6 to 9 and the plain
  // one, centred at y = 8, fills rows 0 to 3.
  Image picture = drawScene(root, 6, 10);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      ASSERT_EQ(picture.pixel(x, 6 + y), upright.pixel(x, y)) << x << "," << y;
      ASSERT_EQ(picture.pixel(x, y), upright.pixel(x, y)) << x << "," << y;
    }
  }
}

// Covers the whole quad, which sends every pixel down the one-pixel-at-a-time path.
class WholeQuad : public zivo::QuadCoverage {
 public:
  bool covers(float, float) const override { return true; }
};

// The fast paths (runs stepped in fixed point, texel rows blended once, fragments blended in place) against
// sampling each pixel on its own, for quads moved by fractions, scaled, turned and flipped, plain and
// tinted. Both step the same texel coordinates but round them apart, hence the tolerance of 1.
TEST_F(NodeDrawingTest, RunsOfPixelsSampleAsSinglePixelsDo) {
  Image texture(37, 23);
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 37; ++x) {
      // Columns 0, 1, 35 and 36 are clear; elsewhere the OR with 64 keeps alpha at 64 or more.
      // Each colour is taken modulo a + 1 and so never exceeds alpha, as premultiplied texels
      // require.
      uint8_t a = static_cast<uint8_t>(x < 2 || x > 34 ? 0 : (x * 29 + y * 53) % 256 | 64);
      texture.setPixel(x, y,
                       Color4B(static_cast<uint8_t>(x * 7 % (a + 1)), static_cast<uint8_t>(y * 11 % (a + 1)),
                               static_cast<uint8_t>((x * y) % (a + 1)), a));
    }
  }
  // Clear between columns 14 and 21 as well, as text is between its letters.
  Image gapped = texture;
  for (int y = 0; y < 23; ++y) {
    for (int x = 14; x < 22; ++x) gapped.setPixel(x, y, Color4B(0, 0, 0, 0));
  }
  struct Case {
    const char* name;
    zivo::AffineTransform nodeToWorld;
    bool flipX;
    Color4B color;
    const Image* texture;
  };
  const zivo::AffineTransform moved = zivo::AffineTransform::make(1, 0, 0, 1, 10.5f, 12.25f);
  const float c = 0.8660254f, s = 0.5f;
  const Case cases[] = {
      {"moved by fractions", moved, false, Color4B(255, 255, 255, 255), &texture},
      {"moved by fractions, tinted", moved, false, Color4B(200, 120, 40, 180), &texture},
      {"moved by fractions, clear gap", moved, false, Color4B(255, 255, 255, 255), &gapped},
      {"moved by half a pixel, clear gap, tinted", zivo::AffineTransform::make(1, 0, 0, 1, 7.5f, 3.5f), true,
       Color4B(40, 200, 90, 200), &gapped},
      {"scaled down", zivo::AffineTransform::make(0.8f, 0, 0, 0.8f, 9.3f, 7.6f), false,
       Color4B(255, 255, 255, 255), &texture},
      {"scaled up, flipped", zivo::AffineTransform::make(1.7f, 0, 0, 1.3f, 3.1f, 2.4f), true,
       Color4B(255, 255, 255, 255), &texture},
      {"scaled down, clear gap, tinted", zivo::AffineTransform::make(0.7f, 0, 0, 0.9f, 4.2f, 8.7f), false,
       Color4B(250, 90, 160, 230), &gapped},
      {"turned and scaled, tinted",
       zivo::AffineTransform::make(1.2f * c, 1.2f * s, -1.2f * s, 1.2f * c, 30, 5), false,
       Color4B(90, 250, 160, 220), &texture},
  };
  for (const Case& test : cases) {
    zivo::QuadDraw quad;
    quad.rect = zivo::Rect(0, 0, 37, 23);
    quad.texture = test.texture;
    quad.source = zivo::Rect(0, 0, 37, 23);
    quad.flipX = test.flipX;
    quad.color = test.color;
    Image runs(80, 60, Color4B(30, 60, 90, 255));
    Image single = runs;
    zivo::Canvas runsCanvas(runs, zivo::AffineTransform::identity());
    zivo::Rasterizer::draw(runsCanvas, quad, test.nodeToWorld);
    WholeQuad whole;
    // Set only after the first draw: with coverage present from the start, both pictures would
    // take the slow path and the comparison would prove nothing. The quad holds a pointer, so
    // whole has to outlive the second draw.
    quad.coverage = &whole;
    zivo::Canvas singleCanvas(single, zivo::AffineTransform::identity());
    zivo::Rasterizer::draw(singleCanvas, quad, test.nodeToWorld);
    int changed = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        changed += !(single.pixel(x, y) == Color4B(30, 60, 90, 255));
        ASSERT_TRUE(near(runs.pixel(x, y), single.pixel(x, y), 1)) << test.name << " at " << x << "," << y;
      }
    }
    // Guards against two equal but empty pictures. The smallest case, 0.7 x 0.9, spans about 25.9
    // x 20.7 = 536 pixels, of which the 25 of 37 columns that are not clear leave about 362.
    EXPECT_GT(changed, 300) << test.name;
  }
}

// The build of the pixel loops for wider instructions draws exactly the pixels of the baseline build.
TEST_F(NodeDrawingTest, WideInstructionLoopsDrawAsTheBaselineLoops) {
  Image texture(29, 17);
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 29; ++x) {
      uint8_t a = static_cast<uint8_t>(x < 2 ? 0 : (x * 37 + y * 11) % 256 | 32);
      texture.setPixel(x, y,
                       Color4B(static_cast<uint8_t>(x * 5 % (a + 1)), static_cast<uint8_t>(y * 13 % (a + 1)),
                               static_cast<uint8_t>((x + y) % (a + 1)), a));
    }
  }
  struct Case {
    const char* name;
    zivo::AffineTransform nodeToWorld;
    Color4B color;
    zivo::BlendFunc blend;
    const Image* texture;
  };
  const float c = 0.9396926f, s = 0.3420201f;
  const zivo::BlendFunc over, add{1, 1};
  const Color4B white(255, 255, 255, 255);
  const Case cases[] = {
      {"texel on pixel", zivo::AffineTransform::make(1, 0, 0, 1, 6, 4), white, over, &texture},
      {"moved by fractions, tinted", zivo::AffineTransform::make(1, 0, 0, 1, 5.3f, 7.8f),
       Color4B(200, 90, 40, 210), over, &texture},
      {"scaled down", zivo::AffineTransform::make(0.8f, 0, 0, 0.8f, 3.4f, 2.2f), white, over, &texture},
      {"scaled up, added", zivo::AffineTransform::make(1.6f, 0, 0, 1.2f, 1.7f, 3.9f), white, add, &texture},
      {"turned, tinted", zivo::AffineTransform::make(c, s, -s, c, 20, 3), Color4B(90, 250, 160, 220), over,
       &texture},
      {"solid colour, turned", zivo::AffineTransform::make(c, s, -s, c, 14, 1), Color4B(0, 120, 60, 160),
       over, nullptr},
  };
  // ASSERT_EQ returns from the test at once on failure, and the choice of loops is a static
  // setting; the destructor puts it back on each way out, so later tests do not inherit it.
  struct BaselineOff {
    ~BaselineOff() { zivo::Rasterizer::useBaselineLoops(false); }
  } restore;
  const Color4B ground(30, 60, 90, 255);
  for (const Case& test : cases) {
    auto drawn = [&](bool baselineLoops) {
      zivo::QuadDraw quad;
      quad.rect = quad.source = zivo::Rect(0, 0, 29, 17);
      quad.texture = test.texture;
      quad.color = test.color;
      quad.blend = test.blend;
      Image picture(56, 40, ground);
      zivo::Canvas canvas(picture, zivo::AffineTransform::identity());
      zivo::Rasterizer::useBaselineLoops(baselineLoops);
      zivo::Rasterizer::draw(canvas, quad, test.nodeToWorld);
      return picture;
    };
    const Image wide = drawn(false), baseline = drawn(true);
    int changed = 0;
    for (int i = 0; i < 56 * 40; ++i) {
      changed += !(baseline.pixel(i % 56, i / 56) == ground);
      // No tolerance here, unlike the test before: the two builds must round alike. The running
      // index maps back to a pixel, so 57 is (1, 1).
      ASSERT_EQ(wide.pixel(i % 56, i / 56), baseline.pixel(i % 56, i / 56)) << test.name << " at pixel " << i;
    }
    // The scaled-down case is the smallest: 493 * 0.64 is about 315 pixels, some 290 without the
    // clear columns, so 200 shows that something was drawn.
    EXPECT_GT(changed, 200) << test.name;
  }
}

// A fill put off until draws reach each row ends as the same picture as filling it first and drawing over it.
TEST_F(NodeDrawingTest, PendingFillEndsAsTheFillDrawnOver) {
  const Color4B fillColor(20, 40, 60, 200);
  Image first(24, 16, fillColor);
  // These pixels hold no defined value until something writes them, so every one must come from
  // the fill or a draw over it.
  Image pending = Image::withUnsetPixels(24, 16);
  zivo::PendingFill fill(pending, fillColor);
  zivo::Canvas firstCanvas(first, zivo::AffineTransform::identity());
  zivo::Canvas pendingCanvas(pending, zivo::AffineTransform::identity());
  // Must be attached before the first draw, or that draw would blend with unset pixels. The canvas
  // is handed a pointer, so fill has to stay alive while it draws.
  pendingCanvas.setPendingFill(&fill);
  // The first two rectangles share rows 6 and 7, where a second fill would wipe out the first
  // draw. Rows 0 to 2 and 13 to 15 are touched by none.
  const struct {
    zivo::Rect rect;
    Color4B color;
    zivo::BlendFunc blend;
  } draws[] = {
      {zivo::Rect(2, 3, 9, 5), Color4B(100, 0, 0, 128), zivo::BlendFunc{}},
      {zivo::Rect(6.5f, 6, 12, 4.5f), Color4B(0, 90, 30, 90), zivo::BlendFunc{1, 1}},
      {zivo::Rect(0, 11, 24, 2), Color4B(0, 0, 250, 250), zivo::BlendFunc{0x306, 0x305}},
  };
  for (const auto& draw : draws) {
    zivo::QuadDraw quad;
    quad.rect = draw.rect;
    quad.color = draw.color;
    quad.blend = draw.blend;
    zivo::Rasterizer::draw(firstCanvas, quad, zivo::AffineTransform::identity());
    zivo::Rasterizer::draw(pendingCanvas, quad, zivo::AffineTransform::identity());
  }
  // Fills the rows no draw reached, such as row 0; comparing before this would read unset pixels.
  fill.finish();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) ASSERT_EQ(pending.pixel(x, y), first.pixel(x, y)) << x << "," << y;
  }
  EXPECT_EQ(pending.pixel(0, 0), fillColor);
}

TEST_F(NodeDrawingTest, TutorialHoleTextureFromRawPixels) {
  // 64 x 96 raw pixels shown at scale 10: dim black (alpha 85), a hole, and an opaque frame around it.
  std::vector<unsigned char> pixels(64 * 96 * 4);
  // Colour stays zero from the vector's initialisation, so setting alpha alone gives black at 85
  // of 255.
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i + 3] = 0x55;
  for (int y = 40; y < 50; ++y) {
    for (int x = 20; x < 30; ++x) {
      unsigned char* p = &pixels[(static_cast<size_t>(y) * 64 + x) * 4];
      bool edge = y == 40 || y == 49 || x == 20 || x == 29;
      p[0] = edge ? 0xeb : 0, p[1] = edge ? 0x64 : 0, p[2] = 0, p[3] = edge ? 0xff : 0;
    }
  }
  zivo::Texture2D* texture = zivo::Texture2D::createWithData(pixels.data(), pixels.size(),
                                                             zivo::Texture2D::E_PIXEL_RGBA8888, 64, 96);
  zivo::TextureCache::getInstance()->addTexture("tutorial-hole", texture);
  zivo::Node* root = zivo::LayerColor::create(Color4B(255, 255, 255, 255), 640, 960);
  zivo::Sprite* mask = zivo::Sprite::createWithTexture(texture);
  mask->setScale(10);
  // At scale 10 the 64 x 96 texels cover the 640 x 960 window exactly, so pixel (250, 450) shows
  // texel (25, 45), inside the hole.
  mask->setPosition(320, 480);
  root->addChild(mask);
  Image frame = drawScene(root, 640, 960);
  // White under black of alpha 85 keeps 255 - 85 = 170.
  EXPECT_EQ(frame.pixel(10, 10), Color4B(170, 170, 170, 255));
  EXPECT_EQ(frame.pixel(250, 450), Color4B(255, 255, 255, 255));
  // Sampled between texels, as the device filters: mostly the frame's colour.
  EXPECT_TRUE(near(frame.pixel(205, 450), Color4B(0xeb, 0x64, 0, 255), 16));
}

TEST_F(NodeDrawingTest, SixteenBitFormatsKeepTheirPrecision) {
  // Set before the sprite's texture exists, since it is the default for textures made afterwards.
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGBA4444);
  Image art(4, 4, Color4B(128, 128, 128, 255));
  zivo::Sprite* sprite = zivo::Sprite::create(writePicture("grey.png", art));
  sprite->setPosition(2, 2);
  Image frame = drawScene(sprite, 4, 4);
  // Four bits keep 128 as 8 / 15.
  EXPECT_EQ(frame.pixel(1, 1), Color4B(136, 136, 136, 255));
}

TEST_F(NodeDrawingTest, CharacterMapAndBitmapFontLabelsDrawTheirCells) {
  // Four 4 x 4 cells in a row: red, green, blue, white.
  Image map(16, 4);
  const Color4B cells[] = {kRed, Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                           Color4B(255, 255, 255, 255)};
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 4; ++y) map.setPixel(x, y, cells[x / 4]);
  }
  std::string mapFile = writePicture("cells.png", map);
  // The last argument is the character of the first cell, so '2' picks cell 2, blue; the string
  // reads blue, green, red, white.
  zivo::LabelAtlas* atlas = zivo::LabelAtlas::create("2103", mapFile, 4, 4, '0');
  Image picture = drawScene(atlas, 16, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(picture.pixel(i * 4 + 1, 1), cells["2103"[i] - '0']) << i;

  // The same cells as a bitmap font; "B" sits one pixel lower in its line by its yoffset.
  std::string font =
      "info face=\"t\" size=8\ncommon lineHeight=6 base=5\npage id=0 file=\"cells.png\"\n"
      "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0\n"
      "char id=66 x=8 y=0 width=4 height=4 xoffset=0 yoffset=1 xadvance=4 page=0\n";
  ASSERT_TRUE(zivo::FileUtils::getInstance()->writeFile(writablePath() + "cells.fnt",
                                                        std::vector<char>(font.begin(), font.end())));
  zivo::LabelBMFont* label = zivo::LabelBMFont::create("AB", writablePath() + "cells.fnt");
  ASSERT_NE(label, nullptr);
  label->setAnchorPoint(zivo::Vec2(0, 0));
  Image text = drawScene(label, 8, 6);
  // Fixed metrics: each ASCII character is half the font size (4) wide.
  EXPECT_EQ(text.pixel(1, 0), kRed);
  // The glyph of "B" comes from x = 8, the blue cell, and starts at column 4. Its yoffset of 1
  // leaves row 0 black.
  EXPECT_EQ(text.pixel(5, 0), Color4B(0, 0, 0, 255));
  EXPECT_EQ(text.pixel(5, 1), Color4B(0, 0, 255, 255));
}

TEST_F(NodeDrawingTest, ScrollViewShowsNothingOutsideItsView) {
  zivo::ScrollView* view = zivo::ScrollView::create(zivo::Size(10, 10));
  view->setPosition(5, 5);
  view->addChild(zivo::LayerColor::create(kRed, 40, 40));
  Image clipped = drawScene(view, 20, 20);
  EXPECT_EQ(countPixels(clipped, kRed), 100);
  view->setClippingToBounds(false);
  // Renders the scene that drawScene left running. Unclipped, the 40 x 40 layer is bounded by the
  // frame alone: from 5 to 20 each way, 15 x 15 = 225.
  Image open = zivo::Director::getInstance()->getRenderer()->renderFrame();
  EXPECT_EQ(countPixels(open, kRed), 225);
}

TEST_F(NodeDrawingTest, FrameFollowsTheDesignResolution) {
  zivo::GLView* view = zivo::GLView::getInstance();
  zivo::Scene* scene = runScene();
  zivo::LayerColor* centre = zivo::LayerColor::create(kRed, 4, 4);
  centre->setPosition(318, 478);
  scene->addChild(centre);
  // Covering a 720 x 1280 frame scales by 4 / 3 and crops the sides.
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  Image covered = zivo::Director::getInstance()->getRenderer()->renderFrame();
  ASSERT_EQ(covered.getWidth(), 720);
  EXPECT_EQ(covered.pixel(360, 640), kRed);
  // Its side is 4 * 4 / 3 = 5.33 pixels, 28.4 in area; whole pixels make that 25 to 36, within the
  // tolerance.
  EXPECT_NEAR(countPixels(covered, kRed), 29, 7);

  // Showing it all in a wider frame leaves side areas, where the wallpaper goes and the scene does not.
  view->setFrameSize(800, 960);
  // The smaller of 800 / 640 and 960 / 960 is 1, which leaves (800 - 640) / 2 = 80 pixels free on
  // each side.
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_SHOW_ALL);
  // Larger than the design area, so blue would run into the side areas if the scene were not cut
  // off there.
  scene->addChild(zivo::LayerColor::create(Color4B(0, 0, 255, 255), 2000, 2000), -1);
  scene->getChildren().front()->setPosition(-500, -500);
  std::string wallpaper = writePicture("wall.png", Image(8, 8, Color4B(0, 255, 0, 255)));
  zivo::Director::getInstance()->setSideWallpaper(wallpaper, 1, 1, false);
  Image bordered = zivo::Director::getInstance()->getRenderer()->renderFrame();
  EXPECT_EQ(bordered.pixel(10, 500), Color4B(0, 255, 0, 255));
  EXPECT_EQ(bordered.pixel(790, 500), kBlack);
  EXPECT_EQ(bordered.pixel(100, 500), Color4B(0, 0, 255, 255));
}

TEST_F(NodeDrawingTest, FramesStayHeadlessUnlessAPictureIsAsked) {
  zivo::Scene* scene = runScene();
  zivo::Sprite* sprite = zivo::Sprite::create(writePicture("art.png", quadrants(8)));
  sprite->setPosition(320, 480);
  scene->addChild(sprite);
  step(3);
  zivo::Renderer* renderer = zivo::Director::getInstance()->getRenderer();
  // One after three frames, so the count starts again with each frame.
  EXPECT_EQ(renderer->getDrawCalls(), 1u);
  EXPECT_FALSE(renderer->isDrawing());
  // A picture of the frame leaves the frame's counters as they were.
  Image picture = renderer->renderFrame();
  EXPECT_EQ(picture.pixel(320, 480), Color4B(255, 255, 255, 255));
  EXPECT_EQ(renderer->getDrawCalls(), 1u);
  EXPECT_FALSE(renderer->isDrawing());
}

}  // namespace
