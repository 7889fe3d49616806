#pragma once

#include "battle/RewardMessageNode.h"

class CGPlayerBaseInfo;

// The player's level rose: the old and new level, cost, HP and AP in the level-up layout. Ready once the
// layout has played.
class RewardMessageLevelupNode : public RewardMessageNode {
 public:
  static RewardMessageLevelupNode* create(const CGPlayerBaseInfo& before, const CGPlayerBaseInfo& after);
  bool init(const CGPlayerBaseInfo& before, const CGPlayerBaseInfo& after);
  void startMoveIn() override;
  void endMoveIn(float delta) override;
  void startMoveOut() override;
  void LayoutEnded();

 protected:
  RewardMessageLevelupNode() = default;
};
