#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/rank/CGPtsReward.h"
#include "core/rank/CGRankReward.h"

class TiXmlElement;

// The rank rewards (ascending start rank) and points rewards (ascending points) of a ranked event.
struct CGSpecialReward {
  std::vector<CGRankReward> m_rankRewards;
  std::vector<CGPtsReward> m_ptsRewards;

  // Inserts every `RankReward` child by its "rankstart" and every `PtsReward` child by its "pts", equal keys
  // in file order; each reads its reward bundle from the same element. 0 for a null element.
  int Load(const TiXmlElement* element);
  // The greatest end rank of the rank rewards; 0 without any.
  int GetMaxRewardRank() const;
  // Every card and card-pool reward of both lists becomes tradeable or not.
  void SetCardAndPoolTradeable(bool tradeable);

  WIRE_FIELDS(m_rankRewards, m_ptsRewards)
};
