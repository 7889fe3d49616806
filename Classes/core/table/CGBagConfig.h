#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"

// The bag size steps of "Bag.xml" and their prices, in file order.
class CGBagConfig : public CGSingleton<CGBagConfig> {
 public:
  enum { E_COST_GOLD = 0, E_COST_TICKET = 1, E_COST_MONEY = 2 };

  struct SBagCost {
    int m_max = 0;  // the bag size this step gives
    int m_costType = E_COST_MONEY;
    int m_cost = 0;
  };

  // Empties the list, then one step per `Bag` with a "max"; 0 when the file or its root `Bags` is missing.
  int Load(const std::string& path);

  // The first step whose size is above `bagSize`; false when the bag is at its largest.
  bool GetNextCost(int bagSize, SBagCost& next) const;

  std::vector<SBagCost> m_costs;
};
