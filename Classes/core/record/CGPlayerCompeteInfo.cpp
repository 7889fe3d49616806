/*
 * Finds a compete type's record without creating an entry for unknown types.
 */
#include "core/record/CGPlayerCompeteInfo.h"

CGPlayerDailyRankInfo* CGPlayerCompeteInfo::getCompeteInfo(int type) {
  auto it = m_competeInfo.find(type);
  return it == m_competeInfo.end() ? nullptr : &it->second;
}
