#pragma once

#include <string>
#include <vector>

namespace cardbattle {

// The definition tables a battle runs on ("Strategy.xml", "CardSkill.xml", "CardBaseInfo.xml",
// "NumberConfig.xml", "Inscription.xml"), read from one folder in the start-up order, for the programs that
// re-run battles without the game's start-up.
class BattleTables {
 public:
  // Loads every table; the names of the files that did not load (empty when all did).
  static std::vector<std::string> Load(const std::string& folder);
};

}  // namespace cardbattle
