#pragma once

#include <map>
#include <string>
#include <vector>

#include "cardbattle/data/CardExpInfo.h"
#include "common/CGSingleton.h"

namespace cardbattle {

// Experience and gold per card level for each growth type ("CardExpConfig.xml").
class CardExp : public CGSingleton<CardExp> {
 public:
  int Load(const std::string& path);

  // Entry `index` of the type's list for 1 <= index < size, else {0, 0}.
  CardExpInfo GetExp(int type, int index) const;
  CardExpInfo GetExpByCardId(int cardId, int index) const;
  static int GetMaxLevelByCardStars(int stars);
  // Experience a card of this kind, level and stars gives when fed to another card.
  int GetCardSupplyExp(int cardId, int level, int stars) const;

 private:
  std::map<int, std::vector<CardExpInfo>> m_levels;
};

}  // namespace cardbattle
