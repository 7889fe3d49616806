#include "cardbattle/records/CardBattleRandInfo.h"

#include <cstdlib>


namespace cardbattle {

// Refills the table from lrand48, where a remainder of 0 becomes 1 and 99 becomes 100; a count of
// zero or less leaves it empty.
void CardBattleRandInfo::makeRandomValue(int count) {
  m_values.clear();
  for (int i = 0; i < count; ++i) m_values.push_back(static_cast<unsigned char>(lrand48() % 100 + 1));
}

}  // namespace cardbattle
