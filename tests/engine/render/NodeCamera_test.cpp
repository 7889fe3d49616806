/*
 * Draws a four-coloured square through a node camera whose eye is moved around it, and measures
 * the result by counting drawn pixels along rows and columns. DrawTurned builds the scene and
 * returns the frame; Extent gives a width or height and Near identifies a quadrant's colour. One
 * test also reads the camera's turned state directly, and the last runs a frame without asking for
 * a picture.
 */
#include "engine/scene/NodeCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/zivo.h"
#include "support/DrawingTest.h"

namespace {

using zivo::Color4B;
using zivo::Image;

class NodeCameraTest : public testsupport::DrawingTest {
 protected:
  // A 100 x 100 picture of four colours centred in a 200 x 200 window, its camera's eye turned by `degrees`
  // about the y axis (or the x axis).
  Image DrawTurned(float degrees, bool aboutX) {
    zivo::Sprite* sprite = zivo::Sprite::create(writePicture("quadrants.png", quadrants(100)));
    sprite->setPosition(100, 100);
    const float a = degrees * static_cast<float>(M_PI) / 180;
    const float z = zivo::NodeCamera::kStandardEyeDistance;
    // The squares of sine and cosine add up to 1, so the eye keeps its standard distance and only
    // its direction changes.
    if (aboutX) {
      sprite->getCamera()->setEye(0, std::sin(a) * z, std::cos(a) * z);
    } else {
      sprite->getCamera()->setEye(std::sin(a) * z, 0, std::cos(a) * z);
    }
    return drawScene(sprite, 200, 200);
  }
  static bool IsDrawn(Color4B c) { return c.r > 40 || c.g > 40 || c.b > 40; }
  // Drawn pixels of a row, or of a column.
  static int Extent(const Image& image, int index, bool row) {
    int count = 0;
    for (int i = 0; i < 200; ++i) count += IsDrawn(row ? image.pixel(i, index) : image.pixel(index, i));
    return count;
  }
  static bool Near(Color4B c, Color4B expected) {
    return std::abs(c.r - expected.r) < 30 && std::abs(c.g - expected.g) < 30 &&
           std::abs(c.b - expected.b) < 30;
  }
};

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);

TEST_F(NodeCameraTest, AnEyeOnTheAxisLeavesTheNodeFlat) {
  Image flat = DrawTurned(0, false);
  EXPECT_EQ(Extent(flat, 100, true), 100);
  EXPECT_EQ(Extent(flat, 100, false), 100);
  EXPECT_TRUE(Near(flat.pixel(60, 60), kRed));
  zivo::NodeCamera camera;
  EXPECT_FALSE(camera.isTurned());
  camera.setEye(0.5f, 0, 0.5f);
  EXPECT_TRUE(camera.isTurned());
  camera.restore();
  EXPECT_FALSE(camera.isTurned());
}

TEST_F(NodeCameraTest, TurningAboutYNarrowsTheNodeInPerspective) {
  Image turned = DrawTurned(60, false);
  // cos 60 halves the width; the edge that comes forward grows (x 1.33), the one that goes back shrinks (x
  // 0.8).
  EXPECT_NEAR(Extent(turned, 100, true), 53, 2);
  // The side edges lie 50 * sin 60 = 43.3 out of the plane; the factors fit a viewing distance of
  // 173.2, as 173.2 / 129.9 = 1.33 and 173.2 / 216.5 = 0.8. The edges land at 100 + 25 * 1.33 =
  // 133 and 100 - 25 * 0.8 = 80, so columns 131 and 81 lie just inside them.
  EXPECT_NEAR(Extent(turned, 131, false), 2 * 50 * 1.333, 4);
  EXPECT_NEAR(Extent(turned, 81, false), 2 * 50 * 0.8, 4);
  EXPECT_TRUE(Near(turned.pixel(90, 80), kRed)) << "left stays left";
  EXPECT_TRUE(Near(turned.pixel(120, 80), kGreen));

  Image back = DrawTurned(180, false);
  EXPECT_TRUE(Near(back.pixel(60, 60), kGreen)) << "the back is mirrored";
  EXPECT_TRUE(Near(back.pixel(140, 60), kRed));
  EXPECT_EQ(Extent(DrawTurned(90, false), 100, true), 0) << "edge-on draws nothing";
}

TEST_F(NodeCameraTest, TurningAboutXTiltsTheTopTowardsTheEye) {
  Image tilted = DrawTurned(30, true);
  const int top = 100 - 40, bottom = 100 + 40;  // rows, from the top of the picture
  EXPECT_GT(Extent(tilted, top, true), Extent(tilted, bottom, true));
  EXPECT_LT(Extent(tilted, 100, false), 100);
  EXPECT_TRUE(Near(tilted.pixel(70, top), kRed));
}

TEST_F(NodeCameraTest, HeadlessFramesOfATurnedNodeOnlyCount) {
  zivo::Scene* scene = runScene();
  zivo::Sprite* sprite = zivo::Sprite::create(writePicture("quadrants.png", quadrants(10)));
  sprite->getCamera()->setEye(1, 0, 1);
  scene->addChild(sprite);
  // A plain step makes no picture, yet the turned sprite must still be counted as drawn.
  step();
  EXPECT_GE(zivo::Director::getInstance()->getRenderer()->getDrawCalls(), 1u);
}

}  // namespace
