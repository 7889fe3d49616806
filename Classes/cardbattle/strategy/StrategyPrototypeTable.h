#pragma once

#include <cstddef>

#include "cardbattle/strategy/StrategyPrototypeInfo.h"

namespace cardbattle {

// The one table of the strategy classes, ordered by prototype.
class StrategyPrototypeTable {
 public:
  using Row = StrategyPrototypeInfo;

  // The row of a prototype, or null when no class has that number.
  static const StrategyPrototypeInfo* Find(int prototype);
  static const StrategyPrototypeInfo* begin();
  static const StrategyPrototypeInfo* end();
  static size_t size() { return static_cast<size_t>(end() - begin()); }
};

}  // namespace cardbattle
