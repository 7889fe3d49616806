#pragma once

#include <string>
#include <vector>

namespace zivo {

// The engine's audio: background music and sound effects, recorded rather than played, so that the game and
// its tests run without a sound device. Main thread only.
class AudioEngine {
 public:
  struct Effect {
    unsigned m_id;
    std::string m_path;
    bool m_loop;
  };

  static AudioEngine* getInstance();
  // Shuts the audio down; the next getInstance starts afresh.
  static void end();

  void playBackgroundMusic(const std::string& path, bool loop);
  // Stops the music; `releaseData` also forgets which file it was.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // True while music plays and is not paused.
  bool isBackgroundMusicPlaying() const { return m_musicStarted && !m_musicPaused; }
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return m_musicVolume; }
  // Answers the effect's id (from 1).
  unsigned playEffect(const std::string& path, bool loop);

  // What was asked, for tests and the host.
  const std::string& getBackgroundMusic() const { return m_music; }
  bool isBackgroundMusicLooping() const { return m_musicLoop; }
  bool isBackgroundMusicPaused() const { return m_musicStarted && m_musicPaused; }
  const std::vector<Effect>& getPlayedEffects() const { return m_effects; }
  // Every music start in order ("music/Music.mp3").
  const std::vector<std::string>& getMusicStarts() const { return m_musicStarts; }

 private:
  AudioEngine() = default;

  std::string m_music;
  bool m_musicLoop = false;
  bool m_musicStarted = false;
  bool m_musicPaused = false;
  float m_musicVolume = 1;
  std::vector<std::string> m_musicStarts;
  std::vector<Effect> m_effects;
  unsigned m_lastEffect = 0;
};

}  // namespace zivo
