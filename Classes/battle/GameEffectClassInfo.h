#pragma once

#include "battle/GameEffectTime.h"
#include "engine/base/Vec2.h"

// What one picture of an effect class is built from.
struct GameEffectPicture {
  enum Source { E_NONE, E_SHEET, E_FILES, E_CAPTION };

  Source source = E_NONE;
  const char* name = nullptr;  // sheet name, folder of numbered files, or caption image
  int frames = 0;
  float delayPerFrame = 0;
  bool loop = false;
  bool speedScaled = true;
  const int* repeats = nullptr;  // shown-times of each frame (the sheet builder's repeat-count form)
  int repeatCount = 0;
};

// One effect class of the family that only shows pictures: its lifetime, its pictures, their scale and
// offset from the target's centre, and the small differences of a few classes.
struct GameEffectClassInfo {
  enum Turn { E_TURN_NONE, E_TURN_MIRROR, E_TURN_UPSIDE_DOWN };
  enum FirstStep { E_REFRESH_VALUES, E_UPDATE_PREPARE_TURNS };

  const char* name;
  GameEffectTime lifetime;
  GameEffectPicture picture;
  float scale;
  zivo::Vec2 offset;
  Turn turn = E_TURN_NONE;
  FirstStep firstStep = E_REFRESH_VALUES;
  bool raisesTarget = false;      // the target stands above its siblings while the effect is on stage
  GameEffectPicture second = {};  // a second picture at the centre, unscaled (the strategy effects' light)
};
