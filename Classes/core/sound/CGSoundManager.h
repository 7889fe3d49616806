#pragma once

#include "common/CGSingleton.h"

// The game's background music and sound effects by number, honouring the music and sound switches of the
// settings file (both on while there are no settings). Main thread only.
class CGSoundManager : public CGSingleton<CGSoundManager> {
 public:
  static constexpr int kMusicCount = 3;
  static constexpr int kEffectCount = 38;
  static constexpr float kMusicVolume = 0.6f;

  // Sets the music volume.
  CGSoundManager();

  // Nothing when music is switched off, the index is outside 0..2, or that music is already playing.
  void PlayBGM(int index, bool loop);
  void StopBGM();
  void PauseBGM();
  void ResumeBGM();
  // Nothing when sound is switched off or the index is outside 0..37.
  void PlaySE(int index, bool loop);
  // Shuts the audio down.
  void End();

  // The file of a music or effect number, or null outside the tables.
  static const char* MusicFile(int index);
  static const char* EffectFile(int index);

  int m_currentBGM = -1;
};
