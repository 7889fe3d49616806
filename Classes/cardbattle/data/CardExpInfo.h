#pragma once

namespace cardbattle {

// One level of a card growth type: the experience to reach the next level and the gold that step costs.
struct CardExpInfo {
  int exp = 0;
  int gold = 0;
};

}  // namespace cardbattle
