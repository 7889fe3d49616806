/*
 * Covers the launch of the game: fitting the scene to the frame, creating the singletons, what a
 * finished launch leaves configured, and how the background, the foreground and a renderer restart
 * are handled. The tests that launch reset the director first, so that no earlier scene is
 * running. Singletons, service hooks and observers outlive a single test, which is why several
 * tests recreate, clear or remove them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameEffectManager.h"
#include "cardbattle/CardBattleServices.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "core/data/CGCommonConfig.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "startup/CGApplication.h"
#include "startup/CGNativeStart.h"
#include "startup/CGSceneFit.h"
#include "startup/CGStartupSingletons.h"
#include "support/EngineLogCapture.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/text/TipsTextManager.h"

namespace {

struct FitCase {
  float width;
  float height;
  float scale;
  const char* image;
  bool vertical;
};

TEST(CGSceneFitTest, GeometryTable) {
  // The scale is the smaller ratio of frame to design divided by the larger. For 1024 x 768 the
  // ratios are 1.6 and 0.8, giving 0.5; doubling both sides leaves it at 1. Equal ratios count as
  // vertical and take the first image.
  const FitCase cases[] = {
      {640, 960, 1, "UI/Common/w1.png", true},               // the design proportions
      {1280, 1920, 1, "UI/Common/w1.png", true},             // the same, larger
      {640, 1136, 960.0f / 1136, "UI/Common/w1.png", true},  // taller
      {1024, 768, 0.5f, "UI/Common/w2.png", false},          // wider: rw 1.6, rh 0.8
      {720, 960, 1 / 1.125f, "UI/Common/w2.png", false},
  };
  for (const FitCase& c : cases) {
    CGSceneFit fit = CGSceneFit::Compute(zivo::Size(640, 960), zivo::Size(c.width, c.height));
    EXPECT_FLOAT_EQ(fit.m_scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(fit.m_image, c.image) << c.width << "x" << c.height;
    EXPECT_EQ(fit.m_vertical, c.vertical) << c.width << "x" << c.height;
  }
}

template <class T>
void forget() {
  // Deleting null is harmless, so this works whether or not the instance exists. Clearing the
  // pointer is what makes it count as absent; pointers fetched earlier are invalid afterwards.
  delete T::s_instance;
  T::s_instance = nullptr;
}

TEST(CGStartupSingletonsTest, CreatedInTheFixedOrderOnlyWhenAbsent) {
  std::vector<std::string> names;
  for (const auto& entry : CGStartupSingletons::Order()) names.push_back(entry.name);
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names.front(), "CGUpdateFileListProcessor");
  EXPECT_EQ(names[9], "TipsTextManager");
  EXPECT_EQ(names.back(), "CGBossEventInfoManager");

  // Every built one missing: each is made, in table order.
  std::vector<std::string> built;
  // A row may carry a name without a create function. Collecting only those that have one lets the
  // last check show that no row lacks it.
  for (const auto& entry : CGStartupSingletons::Order()) {
    if (entry.create) built.push_back(entry.name);
  }
  forget<CGUpdateFileListProcessor>();
  forget<cardbattle::CardExp>();
  forget<TipsTextManager>();
  // Other tests in the process may have created some of the singletons. This call brings them all
  // into existence, so that the next one can make only the three removed after it.
  CGStartupSingletons::CreateAll();  // whatever an earlier test left
  forget<CGUpdateFileListProcessor>();
  forget<GameEffectManager>();
  forget<cardbattle::CardExp>();
  // Fetched after the first round and not removed again, so the same address afterwards proves
  // that CreateAll did not replace it.
  TipsTextManager* kept = TipsTextManager::GetInstance();
  std::vector<std::string> created = CGStartupSingletons::CreateAll();
  EXPECT_EQ(created, (std::vector<std::string>{"CGUpdateFileListProcessor", "GameEffectManager", "CardExp"}));
  EXPECT_EQ(TipsTextManager::GetInstance(), kept) << "an existing singleton is kept";
  EXPECT_TRUE(CGStartupSingletons::CreateAll().empty());
  EXPECT_EQ(built, names) << "every row has its class";
}

class CGApplicationTest : public testsupport::ScreenTest {
 protected:
  void TearDown() override {
    ScreenTest::TearDown();
    // The notification center is shared by the process; resetting it keeps observers added during
    // a launch from hearing later tests.
    zivo::NotificationCenter::getInstance().reset();
  }
};

TEST_F(CGApplicationTest, FinishedLaunchingRunsTheRootSceneFittedToTheFrame) {
  zivo::Director::getInstance()->reset();
  // Has to come before run(), which fits the scene to this size: the ratios 1.6 and 0.8 give the
  // scale 0.5 checked below.
  zivo::GLView::getInstance()->setFrameSize(1024, 768);
  testsupport::EngineLogCapture log;
  CGApplication application;
  ASSERT_TRUE(application.run());
  step();
  auto* scene = dynamic_cast<LoginScene*>(zivo::Director::getInstance()->getRunningScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_FLOAT_EQ(scene->getScale(), 0.5f);
  // The side wallpapers are numbered from 1, not from 0.
  for (int side : {1, 2}) {
    const zivo::SideWallpaper* wallpaper = zivo::Director::getInstance()->getSideWallpaper(side);
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->image, "UI/Common/w2.png");
    EXPECT_FALSE(wallpaper->vertical);
  }
  EXPECT_EQ(zivo::GLView::getInstance()->getDesignResolutionSize(), zivo::Size(640, 960));
  EXPECT_NEAR(zivo::Director::getInstance()->getAnimationInterval(), 1.0 / 60, 1e-12);
  EXPECT_TRUE(log.contains("applicationDidFinishLaunching")) << "the game's log reaches the engine log";
  EXPECT_NE(CGClientConfig::GetInstance()->m_clientVersion, 0);
  EXPECT_NE(TipsTextManager::GetInstance(), nullptr);
}

TEST_F(CGApplicationTest, FinishedLaunchingPointsTheBattleDataAtTheGame) {
  using cardbattle::CardBattleServices;
  zivo::Director::getInstance()->reset();
  CGApplication application;
  ASSERT_TRUE(application.run());

  cardbattle::CardBattleSpecialInfo special;
  cardbattle::SpecialVictoryCondition condition;
  condition.m_type = cardbattle::SpecialVictoryCondition::E_TURN_LIMIT;
  condition.m_value = 8;
  special.m_victoryConditions.push_back(condition);
  // The condition holds only a type and the number 8. The sentence comes through the text lookup
  // that the launch installed.
  EXPECT_EQ(special.getConditionDescription(), "Win within 8 rounds.") << "the text table's text";

  const CGCommonConfig* config = CGCommonConfig::GetInstance();
  ASSERT_NE(config, nullptr);
  for (int rare = 0; rare < 6; ++rare) {
    // Compares the value seen through the service hook with the one from the config itself, for
    // rarities 0 to 5.
    EXPECT_EQ(CardBattleServices::GetInscriptionCostAdd(rare), config->GetInscriptionCostAdd(rare)) << rare;
  }
  EXPECT_FALSE(CardBattleServices::GetWritablePath().empty());
  EXPECT_EQ(CardBattleServices::GetWritablePath(), CGFilePath::s_writablePath);

  // The hooks are static and would outlive the application, so they are cleared before other tests
  // run.
  CardBattleServices::SetTextLookup(nullptr);
  CardBattleServices::SetInscriptionCostAdd(nullptr);
  CardBattleServices::SetWritablePath("");
}

TEST_F(CGApplicationTest, WithoutClientConfigNothingRuns) {
  zivo::Director::getInstance()->reset();
  // Replaces the search roots with a scratch directory, so the client config cannot be found and
  // the launch has to stop before it runs a scene.
  zivo::FileUtils::getInstance()->setSearchRoots({testsupport::scratchDir("no-client-config")});
  CGApplication application;
  EXPECT_FALSE(application.run());
  step();
  EXPECT_EQ(zivo::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(CGApplicationTest, LaterRendererStartOnlyAnnouncesTheNewContext) {
  zivo::Director::getInstance()->reset();
  int posts = 0;
  // A scene serves as observer only because an object of type Ref is needed. It is retained to
  // survive the steps until the release at the end.
  zivo::Ref* observer = zivo::Scene::create();
  observer->retain();
  zivo::NotificationCenter::getInstance().addObserver(
      observer, [&posts](zivo::Ref*) { ++posts; }, CGNativeStart::kComeToForeground);
  testsupport::EngineLogCapture log;
  // The first start launches the game and returns true. The second returns false, keeps the
  // running scene and announces the context, which makes one post in all.
  EXPECT_TRUE(CGNativeStart::OnSurfaceCreated(640, 960));
  step();
  zivo::Scene* scene = zivo::Director::getInstance()->getRunningScene();
  EXPECT_FALSE(CGNativeStart::OnSurfaceCreated(640, 960));
  step();
  EXPECT_EQ(zivo::Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(posts, 1);
  int launches = 0;
  for (const std::string& line : log.lines())
    launches += line.find("applicationDidFinishLaunching") != std::string::npos;
  EXPECT_EQ(launches, 1);
  // Removed before the release, because the callback also refers to the local counter, which is
  // gone once the test ends.
  zivo::NotificationCenter::getInstance().removeObserver(observer, CGNativeStart::kComeToForeground);
  observer->release();
}

// The device dropped the graphics context while the game was away; the renderer's next start must draw the
// same frame before the game hears of the new context.
TEST_F(CGApplicationTest, ALaterRendererStartRebuildsTexturesAndDrawingStateBeforeItAnnouncesTheNewContext) {
  zivo::Director* director = zivo::Director::getInstance();
  director->reset();
  ASSERT_TRUE(CGNativeStart::OnSurfaceCreated(1024, 768));  // wider than the design: file-texture side areas
  step();
  zivo::Scene* scene = director->getRunningScene();
  ASSERT_NE(scene, nullptr);
  std::vector<unsigned char> red;
  // Sixteen opaque red pixels of four bytes each, 64 bytes in all.
  for (int i = 0; i < 4 * 4; ++i) red.insert(red.end(), {255, 0, 0, 255});
  zivo::Texture2D* raw = zivo::Texture2D::createWithData(red.data(), red.size(),
                                                         zivo::Texture2D::E_PIXEL_RGBA8888, 4, 4, "raw-red");
  ASSERT_NE(raw, nullptr);
  // This texture has no image file behind it, so it cannot be rebuilt by reading one again; the
  // sprite from a file further down covers the other case.
  zivo::TextureCache::getInstance()->addTexture("raw-red", raw);
  zivo::Sprite* rawSprite = zivo::Sprite::createWithTexture(raw);
  // Makes the 4 x 4 texture an 80 x 80 square in the middle of the design area, big enough to
  // change the frame visibly if it is lost.
  rawSprite->setScale(20);
  rawSprite->setPosition(zivo::Vec2(320, 480));
  scene->addChild(rawSprite, 1000);
  zivo::Sprite* fileSprite = zivo::Sprite::create("UI/Common/ConfirmBtn1.png");
  ASSERT_NE(fileSprite, nullptr);
  fileSprite->setPosition(zivo::Vec2(200, 200));
  scene->addChild(fileSprite, 1000);
  zivo::Renderer* renderer = director->getRenderer();
  // The reference picture, taken while all textures are intact; later frames are compared with it
  // byte for byte.
  const zivo::Image before = renderer->renderFrame();

  zivo::RenderTexture* cutShort = zivo::RenderTexture::create(8, 8);
  cutShort->retain();
  cutShort->begin();  // a draw under way when the context goes
  renderer->loseContext();
  const zivo::Image lost = renderer->renderFrame();
  // Without this check the later comparisons could pass merely because losing the context changed
  // nothing.
  EXPECT_FALSE(std::equal(lost.data(), lost.data() + lost.byteSize(), before.data()))
      << "lost textures draw nothing";

  bool rebuiltFirst = false;
  zivo::Ref* observer = zivo::Scene::create();
  observer->retain();
  zivo::NotificationCenter::getInstance().addObserver(
      observer,
      [&](zivo::Ref*) {
        // Drawn inside the callback, so it shows the state at the moment of the announcement. The
        // sizes are compared before the bytes, since std::equal reads as many bytes from the old
        // frame as the new one has. If the callback never runs, the flag stays false.
        const zivo::Image now = renderer->renderFrame();
        rebuiltFirst = !renderer->isDrawing() && now.byteSize() == before.byteSize() &&
                       std::equal(now.data(), now.data() + now.byteSize(), before.data());
      },
      CGNativeStart::kComeToForeground);
  EXPECT_FALSE(CGNativeStart::OnSurfaceCreated(1024, 768));
  EXPECT_TRUE(rebuiltFirst) << "the same frame, and no canvas left bound, when the game is told";
  step();
  const zivo::Image after = renderer->renderFrame();
  ASSERT_EQ(after.byteSize(), before.byteSize());
  EXPECT_TRUE(std::equal(after.data(), after.data() + after.byteSize(), before.data()));

  // Closes the begin() made before the loss, although the restart has already left no canvas
  // bound.
  cutShort->end();
  cutShort->release();
  zivo::NotificationCenter::getInstance().removeObserver(observer, CGNativeStart::kComeToForeground);
  observer->release();
}

TEST_F(CGApplicationTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
  CGApplication application;
  application.applicationDidEnterBackground();
  // The return value of mainLoop is the evidence here: false while in the background, true again
  // after the return to the foreground.
  EXPECT_FALSE(zivo::Director::getInstance()->mainLoop(kFrame));
  application.applicationWillEnterForeground();
  EXPECT_TRUE(zivo::Director::getInstance()->mainLoop(kFrame));
}

}  // namespace
