#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/CGSingleton.h"

namespace cardbattle {

// Per-level parameter values of strategies for each number type ("NumberConfig.xml").
class NumberConfig : public CGSingleton<NumberConfig> {
 public:
  int Load(const std::string& path);

  // Value `index` of the type's list for 0 <= index < size, else 0. A parameter of level L is index L - 1.
  int GetNumber(int type, int index) const;

 private:
  std::map<int, std::vector<int>> m_values;
};

}  // namespace cardbattle
