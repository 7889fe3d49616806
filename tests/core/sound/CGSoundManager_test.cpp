/*
 * Checks which music and effects the sound manager hands to the audio engine. Numbers are mapped
 * to file paths, the user's music and sound switches are consulted on each play, and m_currentBGM
 * remembers the running piece, with -1 for none. The engine is a singleton that records what it
 * was asked to play, so tests end it to start with empty records.
 */
#include "core/sound/CGSoundManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/config/CGUserConfig.h"
#include "engine/audio/AudioEngine.h"

namespace {

class CGSoundManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The engine is ended first because the manager's constructor sets the music volume, and that
    // must land on the new engine.
    zivo::AudioEngine::end();
    CGUserConfig::s_instance = new CGUserConfig();
    m_sound = std::make_unique<CGSoundManager>();
  }
  void TearDown() override {
    delete CGUserConfig::s_instance;
    CGUserConfig::s_instance = nullptr;
    zivo::AudioEngine::end();
  }
  // Fetched anew on each call, since end() replaces the instance and a kept pointer would go
  // stale.
  static zivo::AudioEngine* audio() { return zivo::AudioEngine::getInstance(); }
  void switches(bool music, bool sound) {
    CGUserConfig::s_instance->m_music = music;
    CGUserConfig::s_instance->m_sound = sound;
  }
  std::unique_ptr<CGSoundManager> m_sound;
};

TEST_F(CGSoundManagerTest, MusicStartsOnceUntilStopped) {
  EXPECT_EQ(m_sound->m_currentBGM, -1);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
  m_sound->PlayBGM(0, true);
  // The same piece is already current, so this call must not start it again.
  m_sound->PlayBGM(0, true);
  EXPECT_EQ(audio()->getMusicStarts(), (std::vector<std::string>{"music/Music.mp3"}));
  EXPECT_TRUE(audio()->isBackgroundMusicLooping());
  EXPECT_EQ(m_sound->m_currentBGM, 0);

  m_sound->PlayBGM(1, false);  // another piece replaces it
  m_sound->StopBGM();
  EXPECT_EQ(m_sound->m_currentBGM, -1);
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  // StopBGM reset the number to -1, so the same piece starts once more and Battle.mp3 is listed
  // twice.
  m_sound->PlayBGM(1, false);
  EXPECT_EQ(audio()->getMusicStarts(),
            (std::vector<std::string>{"music/Music.mp3", "music/Battle.mp3", "music/Battle.mp3"}));

  m_sound->PauseBGM();
  EXPECT_TRUE(audio()->isBackgroundMusicPaused());
  m_sound->ResumeBGM();
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(CGSoundManagerTest, GuardsOfNumbersAndSwitches) {
  struct Case {
    bool music;
    bool sound;
    int bgm;
    int effect;
    bool musicPlays;
    bool effectPlays;
  };
  // Music numbers run from 0 to 2 and effects from 0 to 37; the first three rows try the last
  // valid, the first invalid and the negative ones. The other rows show that each switch silences
  // only its own kind.
  const Case cases[] = {
      {true, true, 2, 37, true, true},    {true, true, 3, 38, false, false}, {true, true, -1, -1, false, false},
      {false, true, 0, 0, false, true},   {true, false, 0, 0, true, false},  {false, false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    zivo::AudioEngine::end();
    CGSoundManager sound;
    switches(c.music, c.sound);
    sound.PlayBGM(c.bgm, false);
    sound.PlaySE(c.effect, false);
    EXPECT_EQ(audio()->isBackgroundMusicPlaying(), c.musicPlays) << c.bgm;
    EXPECT_EQ(audio()->getPlayedEffects().size(), c.effectPlays ? 1u : 0u) << c.effect;
    // A refused or muted piece must not be remembered, or a later PlayBGM with that number would
    // be taken as already running.
    EXPECT_EQ(sound.m_currentBGM, c.musicPlays ? c.bgm : -1) << c.bgm;
  }
}

TEST_F(CGSoundManagerTest, EffectsByNumber) {
  m_sound->PlaySE(0, false);
  m_sound->PlaySE(17, true);
  m_sound->PlaySE(37, false);
  const auto& effects = audio()->getPlayedEffects();
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0].m_path, "sound/Button.wav");
  EXPECT_EQ(effects[1].m_path, "sound/Excute.wav");
  EXPECT_TRUE(effects[1].m_loop);
  EXPECT_EQ(effects[2].m_path, "sound/Card_AS.wav");
}

}  // namespace
