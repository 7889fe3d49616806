/*
 * Plays music and effects chosen by their position in two file tables. Both play calls ask the
 * settings for the switches each time, so a changed switch counts from the next call on but does
 * not itself stop what is playing. m_currentBGM remembers the last music started and keeps a
 * repeated request from restarting it.
 */
#include "core/sound/CGSoundManager.h"

#include <string>

#include "core/config/CGUserConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace {
// The position in this table is the number callers pass, so reordering the names changes what
// existing numbers play. The same holds for the effects below.
const char* const kMusic[CGSoundManager::kMusicCount] = {"Music.mp3", "Battle.mp3", "Begin.mp3"};
const char* const kEffects[CGSoundManager::kEffectCount] = {
    "Button.wav",      "CopperWall.wav",  "PhyAtt.wav",       "PhyDodge.wav",    "PhyShield.wav",
    "RockFall.wav",    "Thrower.wav",     "Weaken.wav",       "Lighting.wav",    "Fire.wav",
    "Stun.wav",        "NoAttack.wav",    "NoMagic.wav",      "Alienate.wav",    "SendBack.wav",
    "Shot.wav",        "Poison.wav",      "Excute.wav",       "AttackUp.wav",    "Heal.wav",
    "Revive.wav",      "Recover.wav",     "Cover.wav",        "MagicDodge.wav",  "MagicShield.wav",
    "DrainHP.wav",     "DoubleAttack.wav", "PhyReflect.wav",  "PierceWall.wav",  "HpUp.wav",
    "MirrorShield.wav", "BattleFailed.wav", "BattleWin.wav",  "BingFa.wav",      "VS.wav",
    "StartLogo.wav",   "Card_N.wav",      "Card_AS.wav",
};

// Both outputs are set before the settings are asked, since the callers pass uninitialised flags.
void Switches(bool& music, bool& sound) {
  music = sound = true;
  if (CGUserConfig* settings = CGUserConfig::GetInstance()) settings->GetSound(music, sound);
}

std::string FullPath(const char* folder, const char* file) {
  return zivo::FileUtils::getInstance()->fullPathForFilename(std::string(folder) + file);
}
}  // namespace

// The range check comes before the table is read; PlayBGM takes null as a request to do nothing.
const char* CGSoundManager::MusicFile(int index) { return index >= 0 && index < kMusicCount ? kMusic[index] : nullptr; }

const char* CGSoundManager::EffectFile(int index) {
  return index >= 0 && index < kEffectCount ? kEffects[index] : nullptr;
}

CGSoundManager::CGSoundManager() { zivo::AudioEngine::getInstance()->setBackgroundMusicVolume(kMusicVolume); }

void CGSoundManager::PlayBGM(int index, bool loop) {
  bool music, sound;
  Switches(music, sound);
  const char* file = MusicFile(index);
  if (!music || !file) return;
  zivo::AudioEngine* audio = zivo::AudioEngine::getInstance();
  // Both tests are needed: music that ended by itself still has its number in m_currentBGM, and
  // only the playing test lets it start again.
  if (audio->isBackgroundMusicPlaying() && index == m_currentBGM) return;
  m_currentBGM = index;
  audio->playBackgroundMusic(FullPath("music/", file), loop);
}

void CGSoundManager::StopBGM() {
  zivo::AudioEngine::getInstance()->stopBackgroundMusic(false);
  // No music has the number -1, so the next PlayBGM starts even the track that was just stopped.
  m_currentBGM = -1;
}

// m_currentBGM is kept, so the paused track remains the current one.
void CGSoundManager::PauseBGM() { zivo::AudioEngine::getInstance()->pauseBackgroundMusic(); }

void CGSoundManager::ResumeBGM() { zivo::AudioEngine::getInstance()->resumeBackgroundMusic(); }

void CGSoundManager::PlaySE(int index, bool loop) {
  bool music, sound;
  Switches(music, sound);
  const char* file = EffectFile(index);
  // Only the sound switch counts here; the music flag is fetched because Switches fills both.
  if (!sound || !file) return;
  zivo::AudioEngine::getInstance()->playEffect(FullPath("sound/", file), loop);
}

void CGSoundManager::End() { zivo::AudioEngine::end(); }
