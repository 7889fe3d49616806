#pragma once

#include "battle/RewardMessageNode.h"

class CGPlayerBaseInfo;

// An AP change; the result queue never makes one and it shows nothing.
class RewardMessageApNode : public RewardMessageNode {
 public:
  static RewardMessageApNode* create(const CGPlayerBaseInfo& before, const CGPlayerBaseInfo& after);
  bool init(const CGPlayerBaseInfo& before, const CGPlayerBaseInfo& after);

 protected:
  RewardMessageApNode() = default;
};
