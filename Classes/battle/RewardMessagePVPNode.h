#pragma once

#include "battle/RewardMessagePointsNode.h"

// A won weekend PVP battle: the win-streak layout, the gained and total points with the multiplier stamp, the
// threshold layout when the total passed a points reward of the special level on now, and the streak-reset
// layout when the streak was reset.
class RewardMessagePVPNode : public RewardMessagePointsNode {
 public:
  static RewardMessagePVPNode* create(int before, int after, int gained, float multiplier, int streak,
                                      bool won);
  bool init(int before, int after, int gained, float multiplier, int streak, bool won);
  void endMoveIn(float delta) override;
  void changePtsFinish(float delta) override;
  void EndComboClearAnimation1();
  bool PassesThreshold() const { return m_threshold; }

 protected:
  RewardMessagePVPNode() = default;
  void AfterChangePts() override;

 private:
  bool m_threshold = false;
};
