#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/StrategyInfo.h"

namespace cardbattle {

// One side of a battle as the server describes it.
class CardBattlePlayerInfo {
 public:
  std::string m_roleName;
  int m_headIcon = 0;
  int m_playerHP = 0;
  int m_playerLevel = 0;
  StrategyInfo m_strategyInfo;
  std::vector<CardInfo> m_vectorCardInfo;
  int m_StrategyStartTurn = 0;

  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);
  // The older form whose cards have 9 fields.
  int parseOld(SocketPackageIn* package);

  int GetCardCount() const { return static_cast<int>(m_vectorCardInfo.size()); }
  // Card `index`, or null outside the list.
  CardInfo* GetCard(int index);
  const CardInfo* GetCard(int index) const;
  // Sum of the cards' powers plus the strategy's power.
  int CalcPower() const;

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_roleName);
    v.field(s.m_headIcon);
    v.field(s.m_playerHP);
    v.field(s.m_playerLevel);
    v.record(s.m_strategyInfo);
    v.template list<int>(s.m_vectorCardInfo);
    v.field(s.m_StrategyStartTurn);
  }
};

}  // namespace cardbattle
