#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "common/wire/WireRecord.h"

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

  // The older form whose cards have 9 fields.
  int parseOld(SocketPackageIn* package);

  int GetCardCount() const { return static_cast<int>(m_vectorCardInfo.size()); }
  // Card `index`, or null outside the list.
  CardInfo* GetCard(int index);
  const CardInfo* GetCard(int index) const;
  // Sum of the cards' powers plus the strategy's power.
  int CalcPower() const;

  template <class Io>
  bool wireFields(Io& io) {
    return Fields(io, m_vectorCardInfo);
  }
  WIRE_IO()

 private:
  template <class Io, class Cards>
  bool Fields(Io& io, Cards& cards) {
    return io(m_roleName, m_headIcon, m_playerHP, m_playerLevel, m_strategyInfo, wire::int32Counted(cards),
              m_StrategyStartTurn);
  }
};

// A side read in the older form, for the older replay record.
class OldFormPlayer {
 public:
  CardBattlePlayerInfo& m_player;
  int parse(SocketPackageIn* package) { return m_player.parseOld(package); }
};

}  // namespace cardbattle
