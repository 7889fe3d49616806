/*
 * Checks how a 640 x 960 picture is scaled and centred in windows of various sizes, which bands
 * and image fill the space left over, and how points convert between window and frame. A table
 * covers the geometry, and separate tests cover the mapping, the edges and a window without size.
 */
#include "host/WindowLayout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
  int windowWidth;
  int windowHeight;
  WindowLayout::Area picture;
  WindowLayout::Area first;
  WindowLayout::Area second;
  const char* image;
};

void ExpectArea(const WindowLayout::Area& actual, const WindowLayout::Area& expected,
                const std::string& what) {
  EXPECT_EQ(actual.x, expected.x) << what;
  EXPECT_EQ(actual.y, expected.y) << what;
  EXPECT_EQ(actual.width, expected.width) << what;
  EXPECT_EQ(actual.height, expected.height) << what;
}

TEST(WindowLayoutTest, PictureFitsCentredWithTheSceneFittingsWallpapers) {
  // The smaller ratio sets the scale. For 800 x 600 that is min(1.25, 0.625), so the picture is
  // 400 x 600 and the spare 400 pixels give two bands of 200. When both ratios are equal the bands
  // lie above and below with no height.
  const LayoutCase cases[] = {
      {640, 960, {0, 0, 640, 960}, {0, 0, 640, 0}, {0, 960, 640, 0}, "UI/Common/w1.png"},
      {320, 480, {0, 0, 320, 480}, {0, 0, 320, 0}, {0, 480, 320, 0}, "UI/Common/w1.png"},
      {1040, 960, {200, 0, 640, 960}, {0, 0, 200, 960}, {840, 0, 200, 960}, "UI/Common/w2.png"},
      {800, 600, {200, 0, 400, 600}, {0, 0, 200, 600}, {600, 0, 200, 600}, "UI/Common/w2.png"},
      {640, 1160, {0, 100, 640, 960}, {0, 0, 640, 100}, {0, 1060, 640, 100}, "UI/Common/w1.png"},
      // An odd band: the second side takes the pixel left over.
      {641, 960, {0, 0, 640, 960}, {0, 0, 0, 960}, {640, 0, 1, 960}, "UI/Common/w2.png"},
  };
  for (const LayoutCase& c : cases) {
    std::string what = std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
    WindowLayout layout = WindowLayout::fit(640, 960, c.windowWidth, c.windowHeight);
    ExpectArea(layout.picture, c.picture, what + " picture");
    ExpectArea(layout.sides[0], c.first, what + " first side");
    ExpectArea(layout.sides[1], c.second, what + " second side");
    EXPECT_EQ(layout.sideImage, c.image) << what;
  }
}

TEST(WindowLayoutTest, WindowPointsMapToFramePixelsAndBack) {
  WindowLayout layout = WindowLayout::fit(640, 960, 800, 600);  // 0.625 window pixels per frame pixel
  zivo::Vec2 frame = layout.toFrame(200, 0);
  EXPECT_FLOAT_EQ(frame.x, 0);
  EXPECT_FLOAT_EQ(frame.y, 0);
  // (400 - 200) / 0.625 = 320 and 300 / 0.625 = 480, the middle of the frame.
  frame = layout.toFrame(400, 300);
  EXPECT_FLOAT_EQ(frame.x, 320);
  EXPECT_FLOAT_EQ(frame.y, 480);
  // The far corner maps to 640 * 0.625 + 200 = 600, which contains() below already counts as
  // outside: right edges are exclusive.
  zivo::Vec2 window = layout.toWindow(640, 960);
  EXPECT_FLOAT_EQ(window.x, 600);
  EXPECT_FLOAT_EQ(window.y, 600);
  EXPECT_TRUE(layout.picture.contains(400, 300));
  EXPECT_FALSE(layout.picture.contains(100, 300)) << "in the left wallpaper";
  EXPECT_FALSE(layout.picture.contains(600, 300)) << "the first pixel right of the picture";
  EXPECT_TRUE(layout.isInsideWindow(0, 0));
  EXPECT_FALSE(layout.isInsideWindow(800, 10));
  EXPECT_FALSE(layout.isInsideWindow(-1, 10));
}

TEST(WindowLayoutTest, AnEmptyWindowHasNoPicture) {
  WindowLayout layout = WindowLayout::fit(640, 960, 0, 0);
  EXPECT_TRUE(layout.picture.isEmpty());
  // Even the origin is outside an area that has no size.
  EXPECT_FALSE(layout.picture.contains(0, 0));
}

}  // namespace
