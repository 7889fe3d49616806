#pragma once

#include "battle/RewardMessagePointsNode.h"

// A boss battle's result: the chances used, the points before the multiplier, the multiplier stamp, then the
// total rising by what was gained.
class RewardMessageBossNode : public RewardMessagePointsNode {
 public:
  static RewardMessageBossNode* create(int before, int gained, int count, float multiplier, bool won);
  bool init(int before, int gained, int count, float multiplier, bool won);
  void endMoveIn(float delta) override;
  // The points before the multiplier; a multiplier of 0 or less (nothing to divide by) shows the gain.
  static int ShownGained(int gained, float multiplier);

 protected:
  RewardMessageBossNode() = default;

 private:
  int m_count = 0;
};
