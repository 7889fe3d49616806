#pragma once

#include "core/app/CommonCallBack.h"

class CGGeneralRewardsReturn;
class CGPlayerInfo;

// What the root scene asks of the battle result pop-ups (RewardMessageLayer): build the queue of pop-ups
// for what a reply granted and start it. The layer class implements it.
class CGRewardMessageQueue {
 public:
  virtual ~CGRewardMessageQueue() = default;
  // False when there is nothing to show; the layer then stays hidden and `done` is not run. Otherwise the
  // layer runs `done` (with null) once the last pop-up has gone.
  virtual bool ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                                 const CGGeneralRewardsReturn& rewards, int kind, CommonCallBack done) = 0;
};
