#pragma once

#include <vector>

#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/records/StrategyPieceInfo.h"
#include "common/wire/WireRecord.h"

// What one reply granted, for display: the amounts with their multipliers and the new cards, strategies,
// pieces and inscriptions. The player's new totals come with the base record that every granting reply
// carries beside it.
class CGGeneralRewardsReturn {
 public:
  CGGeneralRewardsReturn() { Init(); }

  // The amounts to 0 and the multipliers to 1.0; the lists stay.
  void Init();
  // Any amount or any list entry; the multipliers do not count.
  bool HaveReward() const;

  int m_gold = 0;
  float m_goldparam = 1.0f;
  int m_money = 0;
  int m_ticket = 0;
  int m_ginseng = 0;
  int m_exp = 0;
  float m_expparam = 1.0f;
  int m_pts = 0;
  float m_ptsparam = 1.0f;
  int m_ap = 0;
  int m_ganoderma = 0;
  int m_token = 0;
  std::vector<cardbattle::CardInfoWithState> m_cards;
  std::vector<cardbattle::StrategyInfo> m_strategies;
  std::vector<cardbattle::StrategyPieceInfo> m_strategypieces;
  std::vector<cardbattle::InscriptionInfo> m_inscriptions;

  WIRE_FIELDS(m_gold, m_goldparam, m_money, m_ticket, m_ginseng, m_exp, m_expparam, m_pts, m_ptsparam, m_ap,
              m_ganoderma, m_token, m_cards, m_strategies, m_strategypieces, m_inscriptions)
};
