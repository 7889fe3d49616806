/*
 * Draws nodes into off-screen textures and checks the pixels, the files saved from them and how
 * they show as sprites. Between begin and end a visit() draws into the texture; after end it no
 * longer reaches it. paint() makes the picture that several tests share, and bytes() lets whole
 * images be compared. The textures hold premultiplied colour, so half-transparent blue reads as
 * (0, 0, 128, 128).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/zivo.h"
#include "support/DrawingTest.h"
#include "support/EngineLogCapture.h"
#include "support/TestPaths.h"

namespace {

using zivo::Color4B;
using zivo::Image;

class RenderTextureTest : public testsupport::DrawingTest {
 protected:
  // A 16 x 16 texture holding a red 8 x 8 square at its lower left and a half-transparent blue one above.
  zivo::RenderTexture* paint() {
    zivo::RenderTexture* texture = zivo::RenderTexture::create(16, 16);
    zivo::LayerColor* red = zivo::LayerColor::create(Color4B(255, 0, 0, 255), 8, 8);
    zivo::LayerColor* blue = zivo::LayerColor::create(Color4B(0, 0, 255, 128), 8, 8);
    blue->setPosition(0, 8);
    texture->begin();
    red->visit();
    blue->visit();
    texture->end();
    return texture;
  }
  static std::vector<uint8_t> bytes(const Image& image) {
    return std::vector<uint8_t>(image.data(), image.data() + image.byteSize());
  }
};

TEST_F(RenderTextureTest, DrawsBetweenBeginAndEndOnly) {
  zivo::RenderTexture* texture = paint();
  const Image& pixels = texture->getImage();
  // World y = 2 in the red square is row 15 - 2 = 13; the blue one, y 8 to 16, fills rows 0 to 7.
  EXPECT_EQ(pixels.pixel(2, 13), Color4B(255, 0, 0, 255));  // world points on pixels, rows from the top
  EXPECT_EQ(pixels.pixel(2, 2), Color4B(0, 0, 128, 128));
  EXPECT_EQ(pixels.pixel(12, 12), Color4B(0, 0, 0, 0));
  EXPECT_FALSE(zivo::Director::getInstance()->getRenderer()->isDrawing());

  // After end a visit draws nothing into it.
  zivo::LayerColor::create(Color4B(0, 255, 0, 255), 16, 16)->visit();
  EXPECT_EQ(texture->getImage().pixel(12, 12), Color4B(0, 0, 0, 0));
  texture->beginWithClear(0, 1, 0, 0.5f);
  texture->end();
  // 0.5 * 255 rounds to 128, and green is multiplied by that alpha.
  EXPECT_EQ(texture->getImage().pixel(12, 12), Color4B(0, 128, 0, 128));
}

TEST_F(RenderTextureTest, SavedPngReadsBackAsTheSamePicture) {
  zivo::RenderTexture* texture = paint();
  ASSERT_TRUE(texture->saveToFile("round.png"));
  zivo::Sprite* reread = zivo::Sprite::create(writablePath() + "round.png");
  ASSERT_NE(reread, nullptr);
  const Image* pixels = reread->getTexture()->getImage();
  ASSERT_NE(pixels, nullptr);
  // Alpha is compared too, so the translucent square must come back with the same premultiplied
  // values.
  EXPECT_EQ(bytes(*pixels), bytes(texture->getImage()));

  // The screenshot form: a JPEG, shown over black.
  ASSERT_TRUE(texture->saveToFile("screenshot.jpg"));
  zivo::Sprite* photo = zivo::Sprite::create(writablePath() + "screenshot.jpg");
  ASSERT_NE(photo, nullptr);
  Color4B red = photo->getTexture()->getImage()->pixel(2, 13);
  Color4B blue = photo->getTexture()->getImage()->pixel(2, 2);
  EXPECT_GT(red.r, 230);
  // JPEG carries no alpha: blue at half strength over black is 128, and the tolerance allows for
  // lossy compression.
  EXPECT_NEAR(blue.b, 128, 12);
  EXPECT_EQ(blue.a, 255);
}

TEST_F(RenderTextureTest, RefusesNamesOutsideTheWritableFolder) {
  zivo::RenderTexture* texture = paint();
  testsupport::EngineLogCapture log;
  // A parent folder, an absolute path and an extension that is not supported are each refused by
  // returning false.
  EXPECT_FALSE(texture->saveToFile("../escape.png"));
  EXPECT_FALSE(texture->saveToFile("/tmp/escape.png"));
  EXPECT_FALSE(texture->saveToFile("picture.bmp"));
  EXPECT_TRUE(log.contains("refused to save as ../escape.png"));
}

TEST_F(RenderTextureTest, ShowsItsPictureThroughItsSpriteAndOtherSprites) {
  zivo::RenderTexture* texture = paint();
  zivo::Node* root = zivo::Node::create();
  texture->setPosition(8, 8);
  root->addChild(texture);
  zivo::Sprite* copy = zivo::Sprite::createWithTexture(texture->getTexture());
  copy->setPosition(24, 8);
  root->addChild(copy);
  Image frame = drawScene(root, 32, 16);
  // The two pictures start at x = 0 and x = 16, so columns 2 and 18 show the same texel.
  for (int x : {2, 18}) {
    EXPECT_EQ(frame.pixel(x, 13), Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame.pixel(x, 2), Color4B(0, 0, 128, 255));  // over the black frame
  }
}

TEST_F(RenderTextureTest, NestedTexturesAndClippingInside) {
  zivo::RenderTexture* outer = zivo::RenderTexture::create(8, 8);
  zivo::RenderTexture* inner = zivo::RenderTexture::create(8, 8);
  zivo::LayerColor* stencil = zivo::LayerColor::create(Color4B(255, 255, 255, 255), 4, 8);
  zivo::ClippingNode* clip = zivo::ClippingNode::create(stencil);
  clip->addChild(zivo::LayerColor::create(Color4B(0, 255, 0, 255), 8, 8));
  outer->begin();
  // Begun while outer is still open, so inner's end has to hand drawing back to outer; otherwise
  // the clipped green would be lost.
  inner->begin();
  zivo::LayerColor::create(Color4B(255, 0, 0, 255), 8, 8)->visit();
  inner->end();
  clip->visit();
  outer->end();
  EXPECT_EQ(inner->getImage().pixel(6, 4), Color4B(255, 0, 0, 255));
  EXPECT_EQ(outer->getImage().pixel(1, 4), Color4B(0, 255, 0, 255));
  // Right of the 4 wide stencil: neither the clipped green nor inner's red may show here.
  EXPECT_EQ(outer->getImage().pixel(6, 4), Color4B(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, LabelDrawnAroundACircleMakesAnOutline) {
  useSystemFont();
  zivo::LabelTTF* label = zivo::LabelTTF::create("O", "Arial", 20);
  const float width = 2;
  zivo::Size size = label->getContentSize();
  // The label is drawn in black, so only alpha tells touched pixels from clear ones.
  auto covered = [](const Image& image) {
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
      for (int x = 0; x < image.getWidth(); ++x) count += image.pixel(x, y).a > 0;
    }
    return count;
  };
  auto drawAround = [&](int draws) {
    zivo::RenderTexture* texture = zivo::RenderTexture::create(static_cast<int>(size.width + 2 * width),
                                                               static_cast<int>(size.height + 2 * width));
    label->setColor(zivo::Color3B(0, 0, 0));
    label->setBlendFunc(zivo::BlendFunc{0x302, 1});
    zivo::Vec2 base(size.width * 0.5f + width, size.height * 0.5f + width);
    texture->begin();
    for (int i = 0; i < draws; ++i) {
      float angle = static_cast<float>(i) * 2 * static_cast<float>(M_PI) / static_cast<float>(draws);
      // With one draw the factor (draws > 1) is 0 and the letter stays centred; with 24 it moves
      // around a circle of radius 2 in steps of 15 degrees, starting straight up.
      label->setPosition(base.x + std::sin(angle) * width * (draws > 1),
                         base.y + std::cos(angle) * width * (draws > 1));
      label->visit();
    }
    texture->end();
    return covered(texture->getImage());
  };
  int once = drawAround(1);
  EXPECT_GT(once, 20);
  // A ring of copies must touch over a quarter more pixels than one: 100 would have to become at
  // least 126.
  EXPECT_GT(drawAround(24), once * 5 / 4);
}

}  // namespace
