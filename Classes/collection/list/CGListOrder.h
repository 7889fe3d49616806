#pragma once

namespace cardbattle {
class CardInfo;
class StrategyInfo;
}  // namespace cardbattle

// The orders of the card and strategy lists, strict weak orders: a first when its sort key is greater, and on
// equal keys when its instance id is smaller.
class CGListOrder {
 public:
  // By CardBaseInfo::GetCardSortID (rarity, level, stars).
  static bool CardSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b);
  // Experience-material cards first (GetCardExpSortID).
  static bool CardExpSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b);
  // Gold-material cards first (GetCardGoldSortID).
  static bool CardGoldSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b);
  // By CardBattleStrategy::GetStrategySortID.
  static bool StrategySortFunction(const cardbattle::StrategyInfo& a, const cardbattle::StrategyInfo& b);
};
