/*
 * Finds event progress by a linear scan; `out` stays untouched when no entry matches.
 */
#include "core/record/CGPlayerEventRewardProgress.h"

bool CGPlayerEventRewardProgress::GetEventRewardProgress(int eventId, SEventRewardProgress& out) const {
  for (const SEventRewardProgress& progress : m_progress) {
    if (progress.m_eventId == eventId) {
      out = progress;
      return true;
    }
  }
  return false;
}
