#pragma once

#include "battle/GameEffectTime.h"

// What the effect player shows for one effect type (or a run of types): the effect class built on each
// target, the sound played for each, how the request's hold changes, where the effect goes and whether the
// target card's values are refreshed when it starts.
struct GameEffectCatalogueRow {
  enum Placement {
    E_ON_TARGET,
    E_ABOVE,             // on the effect layer at half scale when one is set, else on the target
    E_ABOVE_WITH_PARAM,  // E_ABOVE, and the extra hold, only when the effect's parameter is not -1
    E_FLY_TO_CASTER,     // the cooperation attack: no effect of its own; each target's effect flies to the
                         // caster
  };
  enum Refresh { E_REFRESH, E_NO_REFRESH, E_REFRESH_WHEN_PARAM_NEGATIVE };
  static constexpr int kNoSound = -1;

  int firstType;
  int lastType;
  const char* effect;       // class name; null for the cooperation attack
  const char* lowerEffect;  // the class for a target at y 500 or below, else null
  int sound;                // index of CGSoundManager's effect table
  GameEffectTime waitPerTarget;
  GameEffectTime extra;
  Placement placement;
  Refresh refresh;
};
