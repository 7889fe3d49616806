#pragma once

#include "engine/actions/Tweens.h"

// A progress action whose start percentage is read from the bar when the action starts, so a new action
// continues from wherever the bar stands.
struct CProgressToNoRepeat {
  static zivo::ProgressTween* create(float duration, float percent) {
    return zivo::ProgressTween::to(duration, percent);
  }
};
