#pragma once

#include "core/reward/CGReward.h"

// The comment gift: never offered by the client.
class CGAppCommentReward : public CGReward {
 public:
  CGAppCommentReward() : CGReward(E_APP_COMMENT) {}

  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo&, SRewardProgress& progress) override {
    progress = ProgressOf(player);
    return false;
  }
};
