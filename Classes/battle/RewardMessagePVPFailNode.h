#pragma once

#include "battle/RewardMessageNode.h"

// A lost weekend PVP battle: the streak is gone. Ready at once.
class RewardMessagePVPFailNode : public RewardMessageNode {
 public:
  static RewardMessagePVPFailNode* create();
  bool init() override;

 protected:
  RewardMessagePVPFailNode() = default;
};
