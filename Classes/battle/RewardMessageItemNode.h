#pragma once

#include "battle/RewardMessageNode.h"

class CGGeneralRewardInfo;

// One received item: its icon and a line naming it ("GET_MONEY", "GET_CARD", ...). Ready at once.
class RewardMessageItemNode : public RewardMessageNode {
 public:
  static RewardMessageItemNode* create(const CGGeneralRewardInfo& reward);
  bool init(const CGGeneralRewardInfo& reward);
  // The line of an item of the types the result queue makes.
  static std::string ItemText(const CGGeneralRewardInfo& reward);

 protected:
  RewardMessageItemNode() = default;
};
