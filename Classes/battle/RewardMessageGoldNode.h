#pragma once

#include "battle/RewardMessageNode.h"

// The gold a reply granted; a gold multiplier above 1 shows its stamp, during which the node is not ready.
class RewardMessageGoldNode : public RewardMessageNode {
 public:
  static RewardMessageGoldNode* create(int gold, float multiplier);
  bool init(int gold, float multiplier);
  void startMoveIn() override;
  void endMoveIn(float delta) override;
  void EndSuccessAnimation();

 protected:
  RewardMessageGoldNode() = default;

 private:
  float m_multiplier = 1.0f;
};
