#pragma once

namespace cardbattle {
class StrategyInfo;
}

// The four start turns the lineup editor offers for a lineup's strategy: base .. base + 3, where base is the
// definition's Pre + PrePL x (level - 1) + 1.
class CGStrategyStartTurn {
 public:
  static constexpr int kChoices = 4;

  // False when the strategy has no definition.
  static bool BaseTurn(const cardbattle::StrategyInfo& strategy, int& base);
  // The choice a stored start turn highlights: stored - base, raised to 0 (a stored 0 highlights the first);
  // a turn above base + 3 gives an index past the last choice, which highlights none.
  static int ChoiceOf(int storedTurn, int base) { return storedTurn - base < 0 ? 0 : storedTurn - base; }
};
