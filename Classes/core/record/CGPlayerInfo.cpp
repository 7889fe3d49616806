#include "core/record/CGPlayerInfo.h"

#include <algorithm>
#include <climits>

namespace {

// The entry of a key, or a default value reset on every miss, so that a lookup never inserts.
template <class Map>
typename Map::mapped_type& entryOrDefault(Map& map, const typename Map::key_type& key) {
  static typename Map::mapped_type missing;
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  missing = typename Map::mapped_type();
  return missing;
}

int saturatedSum(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace

cardbattle::CardInfo& CGPlayerInfo::getValue_showcard(int i) {
  static cardbattle::CardInfo missing;
  if (i < 0 || static_cast<size_t>(i) >= m_showCardVector.size()) {
    missing = cardbattle::CardInfo();
    return missing;
  }
  return m_showCardVector[static_cast<size_t>(i)];
}

cardbattle::CardInfo& CGPlayerInfo::getValue_card(long long uid) {
  return entryOrDefault(m_vectorCardsInfo, uid);
}

cardbattle::StrategyInfo& CGPlayerInfo::getValue_strategy(long long uid) {
  return entryOrDefault(m_mapStrategyInfo, uid);
}

cardbattle::StrategyPieceInfo& CGPlayerInfo::getValue_strategypiece(int strategyId) {
  return entryOrDefault(m_mapStrategyPieceInfo, strategyId);
}

cardbattle::InscriptionInfo& CGPlayerInfo::getValue_inscription(int inscriptionId) {
  return entryOrDefault(m_mapInscriptionInfo, inscriptionId);
}

void CGPlayerInfo::calcShowCardVectorInfo() {
  m_showCardVector.clear();
  for (const auto& entry : m_vectorCardsInfo) m_showCardVector.push_back(entry.second);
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
  auto it = m_vectorCardsInfo.find(card.m_CardUID);
  if (it != m_vectorCardsInfo.end()) it->second = card;
}

void CGPlayerInfo::ReplaceStrategy(const cardbattle::StrategyInfo& strategy) {
  auto it = m_mapStrategyInfo.find(strategy.m_StrategyUID);
  if (it != m_mapStrategyInfo.end()) it->second = strategy;
}

void CGPlayerInfo::AddStrategyPieces(int strategyId, int count) {
  cardbattle::StrategyPieceInfo& stack = m_mapStrategyPieceInfo[strategyId];
  stack.m_StrategyID = strategyId;
  stack.m_count = saturatedSum(stack.m_count, count);
}

void CGPlayerInfo::AddInscriptions(int inscriptionId, int count) {
  cardbattle::InscriptionInfo& stack = m_mapInscriptionInfo[inscriptionId];
  stack.m_inscriptionId = inscriptionId;
  stack.m_count = saturatedSum(stack.m_count, count);
}
