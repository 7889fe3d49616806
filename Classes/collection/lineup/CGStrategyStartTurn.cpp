/*
 * Computes the earliest start turn from level and definition: Pre 2 and PrePL 1 at level 3 give 2
 * + 2 + 1 = 5.
 */
#include "collection/lineup/CGStrategyStartTurn.h"

#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/records/StrategyInfo.h"

bool CGStrategyStartTurn::BaseTurn(const cardbattle::StrategyInfo& strategy, int& base) {
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategy.m_StrategyID);
  if (definition == nullptr) return false;
  base = definition->m_pre + definition->m_prePL * (strategy.m_Level - 1) + 1;
  return true;
}
