/*
 * Reads one battle side in its older form, gives bounds-checked access to its cards and sums its
 * power. The older form shares its field order with the current one and differs only in the card
 * type read.
 */
#include "cardbattle/records/CardBattlePlayerInfo.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"

namespace cardbattle {

int CardBattlePlayerInfo::parseOld(SocketPackageIn* package) {
  std::vector<OldFormCard> cards;
  wire::WireReader reader(package);
  bool ok = Fields(reader, cards);
  // The previous cards are replaced even when the read fails, so the result must be checked before
  // using them.
  m_vectorCardInfo.clear();
  for (const OldFormCard& card : cards) m_vectorCardInfo.push_back(card.m_card);
  return ok ? 1 : 0;
}

CardInfo* CardBattlePlayerInfo::GetCard(int index) {
  return index >= 0 && index < GetCardCount() ? &m_vectorCardInfo[static_cast<size_t>(index)] : nullptr;
}

const CardInfo* CardBattlePlayerInfo::GetCard(int index) const {
  return const_cast<CardBattlePlayerInfo*>(this)->GetCard(index);
}

int CardBattlePlayerInfo::CalcPower() const {
  // Summed in 64 bits and narrowed once at the end, so adding many cards cannot overflow on the
  // way.
  int64_t power = 0;
  for (const CardInfo& card : m_vectorCardInfo) power += CardBaseInfo::GetCardPower(card);
  // A strategy id of 0, or one without a definition, adds nothing.
  if (m_strategyInfo.m_StrategyID != 0 && CardBattleStrategy::GetCardBattleStrategy(m_strategyInfo.m_StrategyID)) {
    power += CardBattleStrategy::GetStrategyPower(m_strategyInfo);
  }
  return Wrap32(power);
}

}  // namespace cardbattle
