/*
 * Builds a pop-up that ignores both player records and adds no child, so it keeps the base's ready
 * state throughout.
 */
#include "battle/RewardMessageApNode.h"

#include "engine/base/Create.h"

RewardMessageApNode* RewardMessageApNode::create(const CGPlayerBaseInfo& before,
                                                 const CGPlayerBaseInfo& after) {
  auto* node = new RewardMessageApNode();
  return zivo::finishCreate(node, node->init(before, after));
}

bool RewardMessageApNode::init(const CGPlayerBaseInfo&, const CGPlayerBaseInfo&) {
  return zivo::Node::init();
}
