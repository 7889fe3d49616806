/*
 * Draws small scenes through the engine and compares the resulting picture with a stored golden
 * image, one per test. A test writes its source art with writePicture, hangs nodes on a coloured
 * backdrop that serves as the root, and hands that root and the picture size to drawScene. The art
 * is made in code, so editing it or moving a node also calls for a new golden image. Paired cases
 * share one picture, side by side and 48 points apart.
 */
#include <gtest/gtest.h>

#include "engine/zivo.h"
#include "support/DrawingTest.h"
#include "support/GoldenImage.h"

namespace {

using testsupport::matchesGolden;
using zivo::Color4B;

class SceneDrawingTest : public testsupport::DrawingTest {
 protected:
  // The result is the root that drawScene gets, so its size is kept equal to the picture's.
  zivo::LayerColor* backdrop(int width, int height) {
    return zivo::LayerColor::create(Color4B(40, 40, 60, 255), static_cast<float>(width),
                                    static_cast<float>(height));
  }
};

TEST_F(SceneDrawingTest, RotatedScaledFlippedSprite) {
  zivo::Node* root = backdrop(96, 96);
  zivo::Sprite* sprite = zivo::Sprite::create(writePicture("quad.png", quadrants(32)));
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(48, 48);
  sprite->setRotation(30);
  sprite->setScale(1.5f);
  // A mirror that acted after the 30 degree turn would lean the square the other way, so the
  // picture also fixes the order of the two.
  sprite->setFlipX(true);
  root->addChild(sprite);
  EXPECT_TRUE(matchesGolden(drawScene(root, 96, 96), "render/rotated_sprite.png"));
}

TEST_F(SceneDrawingTest, NineSliceKeepsItsCorners) {
  zivo::Image art(24, 24, Color4B(200, 200, 200, 255));
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      bool edgeX = x < 8 || x >= 16, edgeY = y < 8 || y >= 16;
      // The four 8 by 8 corners get four different colours, for example (220, 160, 40) at pixel
      // (1, 1) and (30, 60, 40) at (22, 22), so a swapped corner shows.
      if (edgeX && edgeY) art.setPixel(x, y, Color4B(x < 8 ? 220 : 30, y < 8 ? 160 : 60, 40, 255));
      // Comes second so that the black outline also covers the outer pixels of the corners.
      if (x == 0 || y == 0 || x == 23 || y == 23) art.setPixel(x, y, Color4B(0, 0, 0, 255));
    }
  }
  zivo::Node* root = backdrop(96, 96);
  zivo::Scale9Sprite* wide =
      zivo::Scale9Sprite::create(writePicture("panel.png", art), zivo::Rect(), zivo::Rect(8, 8, 8, 8));
  ASSERT_NE(wide, nullptr);
  // The caps are 8 pixels on each side, so the middle cell stretches from 8 by 8 to 64 by 24.
  wide->setPreferredSize(zivo::Size(80, 40));
  wide->setPosition(48, 66);
  root->addChild(wide);
  // Smaller than its caps: the corners shrink.
  zivo::Scale9Sprite* small =
      zivo::Scale9Sprite::create(writablePath() + "panel.png", zivo::Rect(), zivo::Rect(8, 8, 8, 8));
  small->setPreferredSize(zivo::Size(12, 30));
  small->setPosition(48, 22);
  root->addChild(small);
  EXPECT_TRUE(matchesGolden(drawScene(root, 96, 96), "render/nine_slice.png"));
}

TEST_F(SceneDrawingTest, LabelsWithTheSystemFont) {
  useSystemFont();
  zivo::Node* root = backdrop(128, 64);
  zivo::LabelTTF* title = zivo::LabelTTF::create("Hello 42", "Arial", 20);
  title->setColor(zivo::Color3B(255, 220, 0));
  title->setPosition(64, 44);
  root->addChild(title);
  zivo::LabelTTF* boxed =
      zivo::LabelTTF::create("right\naligned", "Arial", 12, zivo::Size(120, 30), zivo::E_ALIGN_RIGHT);
  boxed->enableShadow(zivo::Size(1, -1), 1, 0);
  boxed->setPosition(64, 16);
  root->addChild(boxed);
  EXPECT_TRUE(matchesGolden(drawScene(root, 128, 64), "render/label.png"));
}

TEST_F(SceneDrawingTest, OpacityReachesChildrenOnlyWithCascade) {
  std::string art = writePicture("quad.png", quadrants(32));
  zivo::Node* root = backdrop(96, 48);
  for (int i = 0; i < 2; ++i) {
    zivo::Sprite* parent = zivo::Sprite::create(art);
    parent->setPosition(24 + 48 * i, 24);
    parent->setOpacity(96);
    parent->setCascadeOpacityEnabled(i == 1);
    zivo::Sprite* child = zivo::Sprite::create(art);
    child->setScale(0.5f);
    // The parent's upper right corner: the half-size child lies partly over its parent and partly
    // over the backdrop, so both blends are in the picture.
    child->setPosition(32, 32);
    parent->addChild(child);
    root->addChild(parent);
  }
  EXPECT_TRUE(matchesGolden(drawScene(root, 96, 48), "render/opacity_cascade.png"));
}

TEST_F(SceneDrawingTest, ClippingByStencilAndInverted) {
  std::string art = writePicture("quad.png", quadrants(32));
  zivo::Node* root = backdrop(96, 48);
  for (int i = 0; i < 2; ++i) {
    zivo::LayerColor* shape = zivo::LayerColor::create(Color4B(255, 255, 255, 255), 20, 20);
    // A layer is placed by its corner by default; without this the square would not be centred on
    // the clipping node.
    shape->ignoreAnchorPointForPosition(false);
    shape->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    shape->setRotation(45);
    zivo::ClippingNode* clip = zivo::ClippingNode::create(shape);
    clip->setInverted(i == 1);
    clip->setPosition(24 + 48 * i, 24);
    zivo::Sprite* content = zivo::Sprite::create(art);
    clip->addChild(content);
    root->addChild(clip);
  }
  EXPECT_TRUE(matchesGolden(drawScene(root, 96, 48), "render/clipping.png"));
}

TEST_F(SceneDrawingTest, ProgressTimersRadialAndBar) {
  std::string art = writePicture("quad.png", quadrants(32));
  zivo::Node* root = backdrop(96, 48);
  zivo::ProgressTimer* radial = zivo::ProgressTimer::create(zivo::Sprite::create(art));
  radial->setPercentage(30);
  radial->setPosition(24, 24);
  root->addChild(radial);
  zivo::ProgressTimer* bar = zivo::ProgressTimer::create(zivo::Sprite::create(art));
  bar->setType(zivo::ProgressTimer::E_PROGRESS_BAR);
  // With the change rate along x only, the bar grows from the left edge at its full height.
  bar->setMidpoint(zivo::Vec2(0, 0.5f));
  bar->setBarChangeRate(zivo::Vec2(1, 0));
  bar->setPercentage(60);
  bar->setPosition(72, 24);
  root->addChild(bar);
  EXPECT_TRUE(matchesGolden(drawScene(root, 96, 48), "render/progress.png"));
}

}  // namespace
