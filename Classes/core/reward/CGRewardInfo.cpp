/*
 * Derives the shown amount, text and progress of an entry.
 */
#include "core/reward/CGRewardInfo.h"

#include <cstdio>

#include "common/CGTextFormatter.h"

int CGRewardInfo::GetFirstAmount() const { return GetRewardCount() > 0 ? GetRewards().front().m_value : 0; }

void CGRewardInfo::SetRewardText(const std::string& format, int amount) {
  char text[kRewardTextCapacity];
  // Built in a local buffer, because `format` may be this entry's own m_reward.
  CGTextFormatter::FormatTo(text, sizeof text, format.c_str(), amount);
  m_reward = text;
}

void CGRewardInfo::SetProgress(int current, int threshold) {
  m_bReached = current >= threshold;
  char text[32];
  // Two 11-character ints, the slash and the terminator need 24 bytes.
  std::snprintf(text, sizeof text, "%d/%d", current, threshold);
  m_progress = text;
}
