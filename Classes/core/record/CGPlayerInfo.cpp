/*
 * Applies replies to the player's maps and derives the sorted display list from the card map.
 * Cards and strategies sit under an instance id and are overwritten by a newer copy; pieces and
 * inscriptions are stacks under their own id, and counts are added to them. The display list holds
 * copies, so calcShowCardVectorInfo must run again before getValue_showcard reflects a change in
 * the card map.
 */
#include "core/record/CGPlayerInfo.h"

#include <algorithm>
#include <climits>

namespace {

// Sums in 64 bits because an int sum could overflow before the clamp; INT_MAX + 1 stays INT_MAX.
int saturatedSum(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace

cardbattle::CardInfo& CGPlayerInfo::getValue_showcard(int i) {
  static cardbattle::CardInfo missing;
  if (i < 0 || static_cast<size_t>(i) >= m_showCardVector.size()) {
    // A caller may have written through an earlier reference, so the shared card is reset on each
    // miss.
    missing = cardbattle::CardInfo();
    return missing;
  }
  return m_showCardVector[static_cast<size_t>(i)];
}

void CGPlayerInfo::calcShowCardVectorInfo() {
  m_showCardVector.clear();
  for (const auto& entry : m_vectorCardsInfo) m_showCardVector.push_back(entry.second);
  // Stable, so cards that CardSort ranks equal stay in ascending instance id, the map's order.
  std::stable_sort(m_showCardVector.begin(), m_showCardVector.end(), cardbattle::CardSort);
}

void CGPlayerInfo::UpdateReward(const CGPlayerBaseInfo& baseInfo, const CGGeneralRewardsReturn& rewards) {
  m_baseInfo = baseInfo;
  for (const cardbattle::CardInfoWithState& card : rewards.m_cards) {
    if (card.m_state != cardbattle::CardInfoWithState::E_NORMAL) continue;
    m_vectorCardsInfo[card.m_CardUID] = card;
    m_cardGuide.PushCard(card.m_CardID);
  }
  for (const cardbattle::StrategyInfo& strategy : rewards.m_strategies)
    m_mapStrategyInfo[strategy.m_StrategyUID] = strategy;
  for (const cardbattle::StrategyPieceInfo& pieces : rewards.m_strategypieces) {
    AddStrategyPieces(pieces.m_StrategyID, pieces.m_count);
  }
  for (const cardbattle::InscriptionInfo& inscriptions : rewards.m_inscriptions) {
    AddInscriptions(inscriptions.m_inscriptionId, inscriptions.m_count);
  }
}

void CGPlayerInfo::ReplaceCard(const cardbattle::CardInfo& card) {
  if (cardbattle::CardInfo* owned = CardEntry(card.m_CardUID)) *owned = card;
}

void CGPlayerInfo::ReplaceStrategy(const cardbattle::StrategyInfo& strategy) {
  if (cardbattle::StrategyInfo* owned = StrategyEntry(strategy.m_StrategyUID)) *owned = strategy;
}

void CGPlayerInfo::AddStrategyPieces(int strategyId, int count) {
  cardbattle::StrategyPieceInfo& stack = m_mapStrategyPieceInfo[strategyId];
  // A new stack needs its id field set as well, since the wire form keys the map by it.
  stack.m_StrategyID = strategyId;
  stack.m_count = saturatedSum(stack.m_count, count);
}

void CGPlayerInfo::AddInscriptions(int inscriptionId, int count) {
  cardbattle::InscriptionInfo& stack = m_mapInscriptionInfo[inscriptionId];
  stack.m_inscriptionId = inscriptionId;
  stack.m_count = saturatedSum(stack.m_count, count);
}
