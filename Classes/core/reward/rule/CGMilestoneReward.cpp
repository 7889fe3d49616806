/*
 * Walks the entries in order for rules that supply Measure. The progress step is the index last
 * taken: after step 2, entry 3 is next, and -1 leads to entry 0.
 */
#include "core/reward/rule/CGMilestoneReward.h"

#include <climits>

namespace {

// The index after the last one taken (0 when none was).
int nextIndex(int taken) { return taken < 0 ? 0 : taken == INT_MAX ? INT_MAX : taken + 1; }

}  // namespace

bool CGMilestoneReward::CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry,
                                        SRewardProgress& progress) {
  progress = ProgressOf(player);
  int next = nextIndex(progress.m_step);
  progress.m_step = next;
  if (next >= GetEntryCount() || !Offers(player)) return false;
  entry = m_entries[static_cast<size_t>(next)];
  if (!CheckReward(player, entry)) return false;
  // An unreached entry is still returned with true, to show its progress; callers must check
  // m_bReached before treating it as earned.
  if (entry.m_bReached) progress.m_time = Now();
  return true;
}

void CGMilestoneReward::GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices) {
  if (!UnlocksEntries()) return;
  // Does not stop at the first unmet entry, since a later one may have a lower threshold or
  // measure something else.
  for (int i = nextIndex(ProgressOf(player).m_step); i < GetEntryCount(); ++i) {
    int current = 0;
    int threshold = 0;
    if (Measure(player, m_entries[static_cast<size_t>(i)], current, threshold) && current >= threshold) {
      indices.insert(i);
    }
  }
}

bool CGMilestoneReward::CheckReward(const CGPlayerInfo& player, CGRewardInfo& entry) {
  int current = 0;
  int threshold = 0;
  if (!Measure(player, entry, current, threshold)) return false;
  entry.SetProgress(current, threshold);
  return true;
}
