#pragma once

#include "core/reward/CGGeneralRewards.h"

class TiXmlElement;

// The exploration of a story level: its AP cost and what one exploration gives.
struct CGLevelExplore {
  int m_ap = 0;
  CGGeneralRewards m_rewards;

  // An `Explore` element; gold and exp rewards of its `Reward` child become a range of ±5 %.
  bool Load(const TiXmlElement* element);
};
