/*
 * Resets the PVP event state and computes its points.
 */
#include "core/record/CGPlayerPVPEventInfo.h"

#include <algorithm>

void CGPlayerPVPEventInfo::Clear() { *this = CGPlayerPVPEventInfo(); }

float CGPlayerPVPEventInfo::CalcPtsParam(int streak) {
  // Streak 1 gives 1.0, streak 5 gives 1.2, and streak 11 reaches the cap.
  float param = 1.0f + static_cast<float>(static_cast<long long>(streak) - 1) * 0.05f;
  return std::min(param, 1.5f);
}

int CGPlayerPVPEventInfo::CalcPts(const cardbattle::CardBattlePlayerInfo& opponent, int /*unused*/) {
  // The fraction is dropped: power 3100 gives 503.
  return opponent.CalcPower() / 30 + 400;
}
