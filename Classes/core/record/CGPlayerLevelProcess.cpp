/*
 * Counts stars and cleared difficulties from the per-level records; stars count each positive flag
 * wherever it stands, while the cleared count stops at the first 0.
 */
#include "core/record/CGPlayerLevelProcess.h"

namespace {

int starsOf(const CGPlayerLevelProcess::SLevelProcess& level) {
  int stars = 0;
  for (short cleared : level.m_difficultyClear) stars += cleared > 0 ? 1 : 0;
  return stars;
}

}  // namespace

int CGPlayerLevelProcess::GetStarCount(int levelId) const {
  auto found = m_levels.find(levelId);
  return found == m_levels.end() ? 0 : starsOf(found->second);
}

int CGPlayerLevelProcess::GetStarCount() const {
  int stars = 0;
  for (const auto& level : m_levels) stars += starsOf(level.second);
  return stars;
}

int CGPlayerLevelProcess::GetClearedCount(int levelId) const {
  auto found = m_levels.find(levelId);
  if (found == m_levels.end()) return 0;
  int cleared = 0;
  for (short value : found->second.m_difficultyClear) {
    // A gap ends the count: flags 1, 0, 1 give 1 cleared difficulty but 2 stars.
    if (value == 0) break;
    ++cleared;
  }
  return cleared;
}
