#pragma once

#include <vector>

namespace cardbattle {
class CardInfo;
}
class CardSelectInfo;
class CGPlayerInfo;

// What the lineup editor hands its two pickers: every owned card (strategy) as a candidate, with the reason
// each may not be put into the edited lineup.
class CGLineupPickerBlock {
 public:
  // Cards: reason 1 for the lineup's own entries, 2 for a card of a definition the lineup already holds
  // (the definition of `replaced`, the card being changed, does not count), else 4 with the excess cost in
  // the upper 16 bits for a card that costs more than the budget: the cost limit less what the lineup costs
  // without `replaced`. A candidate keeps the first reason it gets. The selection is emptied.
  static void FillCardBlock(CardSelectInfo& block, const std::vector<long long>& lineup,
                            const cardbattle::CardInfo* replaced, int lineupCost, int costLimit,
                            const CGPlayerInfo& player);
  // Strategies: reason 1 for the lineup's current strategy only.
  static void FillStrategyBlock(CardSelectInfo& block, long long currentStrategy, const CGPlayerInfo& player);
};
