#pragma once

#include <string>

#include "battle/GameEffectClassInfo.h"

// The one table of the effect classes that only show pictures (GameEffectStandard builds them), by class
// name.
class GameEffectClassTable {
 public:
  // The row of a class, or null.
  static const GameEffectClassInfo* Find(const std::string& name);
  static const GameEffectClassInfo* begin();
  static const GameEffectClassInfo* end();
};
