/*
 * Checks the life of textures in the shared cache: ageing by the stepped clock, loading on another
 * thread, rebuilding after the device copies are lost, and use as the frames of an animation. Time
 * moves only when a test steps, apart from the asynchronous load, which waits on the real clock.
 * Keys are the file names, or the name given to addTexture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::Texture2D;
using zivo::TextureCache;

class TextureTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::FileUtils::getInstance()->addSearchRoot(testsupport::fixturePath("engine"));
    // Sprites have to be in a running scene for their draws to refresh a texture's age.
    m_scene = runScene();
  }
  TextureCache* cache() { return TextureCache::getInstance(); }
  zivo::Scene* m_scene = nullptr;
};

TEST_F(TextureTest, UnusedTexturesAreRemovedByTheirAgeOnTheSteppedClock) {
  cache()->addImage("images/box24x16.png");
  cache()->addImage("images/opaque8x8.png");
  zivo::Sprite* shown = zivo::Sprite::create("images/photo20x10.jpg");
  m_scene->addChild(shown);
  stepSeconds(30);
  // A repeated request counts as a use. At 70 seconds this picture is 40 seconds old, the other
  // unused one 70, and the photo is still being drawn, so a limit of 60 removes only the second.
  cache()->addImage("images/box24x16.png");
  stepSeconds(40);
  cache()->removeUnusedTexturesForTime(60);
  EXPECT_NE(cache()->textureForKey("images/box24x16.png"), nullptr);
  EXPECT_EQ(cache()->textureForKey("images/opaque8x8.png"), nullptr);
  EXPECT_NE(cache()->textureForKey("images/photo20x10.jpg"), nullptr);

  shown->removeFromParent();
  step();
  // Together with the single step above, this makes the photo's age more than 60 seconds, so the
  // result does not hang on the exact limit.
  stepSeconds(60);
  cache()->removeUnusedTexturesForTime(60);
  EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureTest, AsynchronousLoadsCompleteOnTheMainThreadInALaterFrame) {
  // The callbacks hold a reference to this vector, so it has to outlive the loads.
  std::vector<Texture2D*> done;
  cache()->addImageAsync("images/box24x16.png", [&](Texture2D* texture) { done.push_back(texture); });
  cache()->addImageAsync("images/missing.png", [&](Texture2D* texture) { done.push_back(texture); });
  // A load that is not in the cache does not report within the call itself.
  EXPECT_TRUE(done.empty());
  // The loader thread may be slow on a loaded machine: wait for it by time, not by a number of frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (cache()->getPendingLoads() > 0 && std::chrono::steady_clock::now() < deadline) {
    // Results are delivered during a step, so sleeping alone would never empty the list of pending
    // loads.
    step();
    if (cache()->getPendingLoads() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(done.size(), 2u);
  ASSERT_NE(done[0], nullptr);
  EXPECT_EQ(done[0]->getContentSize(), zivo::Size(24, 16));
  // A failed load also calls back, with null, so a caller that counts answers can finish.
  EXPECT_EQ(done[1], nullptr);
  EXPECT_EQ(cache()->textureForKey("images/box24x16.png"), done[0]);
  bool atOnce = false;
  cache()->addImageAsync("images/box24x16.png", [&](Texture2D* texture) { atOnce = texture == done[0]; });
  // A picture already in the cache is handed over before addImageAsync returns.
  EXPECT_TRUE(atOnce);
}

TEST_F(TextureTest, TexturesFromRawPixelsKeepThemForAContextRebuild) {
  std::vector<unsigned char> pixels(2 * 2 * 4, 0x80);
  Texture2D* raw = Texture2D::createWithData(pixels.data(), pixels.size(), Texture2D::E_PIXEL_RGBA8888, 2, 2);
  ASSERT_NE(raw, nullptr);
  // 2 by 2 pixels of 4 bytes need 16; a buffer of 15 is refused.
  EXPECT_EQ(Texture2D::createWithData(pixels.data(), pixels.size() - 1, Texture2D::E_PIXEL_RGBA8888, 2, 2),
            nullptr);
  cache()->addTexture("outline-1", raw);
  Texture2D* file = cache()->addImage("images/box24x16.png");
  ASSERT_NE(raw->getImage(), nullptr);
  cache()->loseDeviceCopies();
  EXPECT_EQ(raw->getImage(), nullptr) << "nothing to draw with until the rebuild";
  EXPECT_EQ(file->getImage(), nullptr);
  // Both textures come back, though only one has a file to read from; the other depends on the
  // bytes it kept.
  EXPECT_EQ(cache()->reloadAllTextures(), 2u);
  EXPECT_EQ(cache()->textureForKey("outline-1")->getRawData(), pixels);
  ASSERT_NE(raw->getImage(), nullptr);
  EXPECT_EQ(raw->getImage()->data()[3], 0x80) << "decoded again from the kept bytes";
  EXPECT_NE(file->getImage(), nullptr);
  cache()->removeTextureForKey("outline-1");
  EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureTest, AFrameAnimationShowsEachFrameForItsDelayUnitsAtSixtyFramesPerSecond) {
  zivo::SpriteFrameCache* frames = zivo::SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSpriteFramesWithFile("sheets/effects.plist"));
  zivo::Animation* animation = zivo::Animation::create();
  ASSERT_TRUE(animation->addSpriteFrameWithFrameName("spark_01.png"));
  ASSERT_TRUE(animation->addSpriteFrameWithFrameName("spark_02.png"));
  // The same frame twice in a row holds it for two units, with no visible change between them.
  ASSERT_TRUE(animation->addSpriteFrameWithFrameName("spark_02.png"));
  ASSERT_TRUE(animation->addSpriteFrameWithFileName("images/box24x16.png"));
  // An unknown name is refused and adds no unit, so the animation stays at four.
  EXPECT_FALSE(animation->addSpriteFrameWithFrameName("spark_09.png"));
  animation->setDelayPerUnit(0.1f);
  zivo::Sprite* sprite = zivo::Sprite::create();
  m_scene->addChild(sprite);
  sprite->runAction(zivo::Animate::create(animation));

  std::vector<int> changes;
  zivo::SpriteFrame* shown = nullptr;
  for (int frame = 1; frame <= 30; ++frame) {
    step();
    // Frames are compared by pointer; the repeated frame is the same object and does not count as
    // a change.
    if (sprite->getDisplayFrame() != shown) changes.push_back(frame);
    shown = sprite->getDisplayFrame();
  }
  // A unit of 0.1 seconds is 6 steps. The first frame shows from step 1 and the second from step
  // 6; step 12 repeats it, and the picture from the file follows at step 18.
  EXPECT_EQ(changes, (std::vector<int>{1, 6, 18}));
  // The animation ends after 24 steps, and the sprite keeps the last frame and its size.
  EXPECT_EQ(sprite->getContentSize(), zivo::Size(24, 16));
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

}  // namespace
