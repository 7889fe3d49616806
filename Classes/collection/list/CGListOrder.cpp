/*
 * Supplies the comparison functions for sorting cards and strategies. Each one fetches a sort key
 * for both records and leaves the decision to one shared rule, so the lists differ in their key
 * only.
 */
#include "collection/list/CGListOrder.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/StrategyInfo.h"

namespace {

// Keys 50 and 30 put the first record in front; with 50 on both sides, id 7 goes before id 9.
// Equal key and id answer false both ways, which std::sort requires of its comparison.
bool Before(int keyA, long long idA, int keyB, long long idB) {
  return keyA != keyB ? keyA > keyB : idA < idB;
}

}  // namespace

bool CGListOrder::CardSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b) {
  return Before(cardbattle::CardBaseInfo::GetCardSortID(a), a.m_CardUID,
                cardbattle::CardBaseInfo::GetCardSortID(b), b.m_CardUID);
}

bool CGListOrder::CardExpSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b) {
  return Before(cardbattle::CardBaseInfo::GetCardExpSortID(a), a.m_CardUID,
                cardbattle::CardBaseInfo::GetCardExpSortID(b), b.m_CardUID);
}

bool CGListOrder::CardGoldSortFunction(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b) {
  return Before(cardbattle::CardBaseInfo::GetCardGoldSortID(a), a.m_CardUID,
                cardbattle::CardBaseInfo::GetCardGoldSortID(b), b.m_CardUID);
}

bool CGListOrder::StrategySortFunction(const cardbattle::StrategyInfo& a, const cardbattle::StrategyInfo& b) {
  return Before(cardbattle::CardBattleStrategy::GetStrategySortID(a), a.m_StrategyUID,
                cardbattle::CardBattleStrategy::GetStrategySortID(b), b.m_StrategyUID);
}
