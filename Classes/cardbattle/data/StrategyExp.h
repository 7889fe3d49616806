#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/CGSingleton.h"

namespace cardbattle {

// Experience per strategy level for each growth type ("StrategyExpConfig.xml").
class StrategyExp : public CGSingleton<StrategyExp> {
 public:
  int Load(const std::string& path);

  // Entry `index` of the type's list for 1 <= index < size, else 0.
  int GetExp(int type, int index) const;
  static int GetMaxLevel() { return 5; }
  // Experience a strategy of this id and level gives when fed to another.
  int GetStrategySupplyExp(int strategyId, int level) const;

 private:
  std::map<int, std::vector<int>> m_levels;
};

}  // namespace cardbattle
