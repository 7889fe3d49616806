#include "cardbattle/records/CardBattlePlayerInfo.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/records/WireFields.h"

namespace cardbattle {

void CardBattlePlayerInfo::create(SocketPackage* package) const { WriteRecord(*this, package); }

int CardBattlePlayerInfo::parse(SocketPackageIn* package) { return ReadRecord(*this, package); }

int CardBattlePlayerInfo::parseOld(SocketPackageIn* package) { return ReadRecord(*this, package, true); }

CardInfo* CardBattlePlayerInfo::GetCard(int index) {
  return index >= 0 && index < GetCardCount() ? &m_vectorCardInfo[static_cast<size_t>(index)] : nullptr;
}

const CardInfo* CardBattlePlayerInfo::GetCard(int index) const {
  return const_cast<CardBattlePlayerInfo*>(this)->GetCard(index);
}

int CardBattlePlayerInfo::CalcPower() const {
  int64_t power = 0;
  for (const CardInfo& card : m_vectorCardInfo) power += CardBaseInfo::GetCardPower(card);
  if (m_strategyInfo.m_StrategyID != 0 && CardBattleStrategy::GetCardBattleStrategy(m_strategyInfo.m_StrategyID)) {
    power += CardBattleStrategy::GetStrategyPower(m_strategyInfo);
  }
  return Wrap32(power);
}

}  // namespace cardbattle
