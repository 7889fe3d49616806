#pragma once

#include <functional>

#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "core/app/CommonCallBack.h"

class CGGeneralRewards;

namespace zivo {
class Node;
}

// How a reward icon opens the detail of what it shows: one maker per pop-up, each answering a new
// autoreleased pop-up that calls `onClose` when it closes, or null. The pop-ups live above the widgets, so
// whoever builds them installs their makers (start-up); without a maker a tap opens nothing.
struct CGRewardDetailPopups {
  std::function<zivo::Node*(const cardbattle::CardWareInfo& card, const CommonCallBack& onClose)> card;
  std::function<zivo::Node*(const cardbattle::StrategyInfo& strategy, const CommonCallBack& onClose)>
      strategy;
  std::function<zivo::Node*(int inscriptionId, const CommonCallBack& onClose)> inscription;
  std::function<zivo::Node*(const CGGeneralRewards& bundle, const CommonCallBack& onClose)> treasure;

  static void Install(CGRewardDetailPopups makers);
  static const CGRewardDetailPopups& Get();
};
