/*
 * Keeps a record of requested music and effects in one engine, made on first use. The started and
 * paused flags together decide whether music counts as playing, while music starts and effects
 * pile up in lists until end() destroys the engine with them.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <memory>

namespace zivo {

namespace {
std::unique_ptr<AudioEngine>& instance() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!instance()) instance().reset(new AudioEngine());
  return instance().get();
}

// Pointers from an earlier getInstance dangle after this, and effect ids count from 1 again.
void AudioEngine::end() { instance().reset(); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  m_music = path;
  m_musicLoop = loop;
  m_musicStarted = true;
  m_musicPaused = false;
  m_musicStarts.push_back(path);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  m_musicStarted = false;
  m_musicPaused = false;
  if (releaseData) m_music.clear();
}

void AudioEngine::pauseBackgroundMusic() {
  // A pause with no music started is ignored.
  if (m_musicStarted) m_musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() { m_musicPaused = false; }

void AudioEngine::setBackgroundMusicVolume(float volume) { m_musicVolume = std::clamp(volume, 0.0f, 1.0f); }

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
  m_effects.push_back(Effect{++m_lastEffect, path, loop});
  return m_lastEffect;
}

}  // namespace zivo
