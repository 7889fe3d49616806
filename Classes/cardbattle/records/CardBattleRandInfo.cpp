#include "cardbattle/records/CardBattleRandInfo.h"

#include <cstdlib>


namespace cardbattle {

int CardBattleRandInfo::getRandomValue() {
  if (m_values.empty()) return 0;
  if (m_position < 0 || m_position >= static_cast<int>(m_values.size())) m_position = 0;
  return m_values[static_cast<size_t>(m_position++)];
}

void CardBattleRandInfo::makeRandomValue(int count) {
  m_values.clear();
  for (int i = 0; i < count; ++i) m_values.push_back(static_cast<unsigned char>(lrand48() % 100 + 1));
}

}  // namespace cardbattle
