/*
 * Runs the tutorial comic as a screen of a live root scene and checks both ways out of it. Played
 * to its end, it leads on by itself to screen 38; left early, it must not pull the player away
 * from the screen entered instead. In both cases the comic is gone afterwards and music file 0 has
 * replaced the comic's file 2. Screens 4 and 38 are fakes, so that arriving there is the end of
 * the matter.
 */
#include "account/firstrun/CGTutorialComicLayer.h"

#include <gtest/gtest.h>

#include "account/AccountScreenTest.h"
#include "core/config/CGUserConfig.h"
#include "core/sound/CGSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "ui/FakeScreens.h"

namespace {

class CGTutorialComicLayerTest : public accounttest::AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    // Switched on explicitly, since both tests judge the comic by the track the audio engine
    // reports.
    CGUserConfig::Create()->m_music = true;
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(38, &fakes::makeFake<38>);
    CGScreenFactories::SetScreen(51, &CGScreenFactories::Make<CGTutorialComicLayer>);
  }
  // The static cast relies on SetUp having registered this class for the comic's screen.
  CGTutorialComicLayer* enterComic() {
    runRootScene()->EnterLayer(-1, CGTutorialComicLayer::kScreenId, nullptr, false);
    EXPECT_TRUE(waitForScreen(CGTutorialComicLayer::kScreenId));
    return static_cast<CGTutorialComicLayer*>(rootScene()->GetLayer(CGTutorialComicLayer::kScreenId));
  }
  static std::string music() { return zivo::AudioEngine::getInstance()->getBackgroundMusic(); }
};

TEST_F(CGTutorialComicLayerTest, TheComicPlaysFrameByFrameToTheStarterCardsAndBringsBackTheMainTheme) {
  CGTutorialComicLayer* comic = enterComic();
  ASSERT_NE(comic->GetComic(), nullptr);
  EXPECT_NE(music().find(CGSoundManager::MusicFile(2)), std::string::npos) << music();
  EXPECT_FALSE(zivo::AudioEngine::getInstance()->isBackgroundMusicLooping());
  int frames = 0;
  // The cap of 600 frames turns a comic that never ends into a failed wait for screen 38 below,
  // not an endless loop.
  while (comic->GetComic() != nullptr && frames < 600) {
    EXPECT_EQ(rootScene()->GetCurrentLayer(), CGTutorialComicLayer::kScreenId);
    step();
    ++frames;
  }
  EXPECT_GE(frames, 110);  // the comic's two seconds
  ASSERT_TRUE(waitForScreen(38));
  EXPECT_EQ(comic->GetComic(), nullptr);
  EXPECT_EQ(named("background"), nullptr);
  EXPECT_NE(music().find(CGSoundManager::MusicFile(0)), std::string::npos) << music();
  EXPECT_TRUE(zivo::AudioEngine::getInstance()->isBackgroundMusicLooping());
}

TEST_F(CGTutorialComicLayerTest, LeavingBeforeTheEndRemovesTheComicAndStartsTheMainTheme) {
  CGTutorialComicLayer* comic = enterComic();
  step(10);
  rootScene()->EnterLayer(51, 4, nullptr, false);
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_EQ(comic->GetComic(), nullptr);
  EXPECT_NE(music().find(CGSoundManager::MusicFile(0)), std::string::npos) << music();
  // Longer than the comic's two seconds, so an end still pending from it would fire within this
  // wait and change the screen.
  stepSeconds(3);  // the removed comic's end does not lead on
  EXPECT_EQ(rootScene()->GetCurrentLayer(), 4);
}

}  // namespace
