#pragma once

#include "common/wire/WireRecord.h"

namespace cardbattle {

// One owned card instance, as it travels between client and server.
class CardInfo {
 public:
  long long m_CardUID = 0;
  int m_CardID = 0;
  float m_Attack = 0;
  float m_HP = 0;
  int m_Level = 0;
  int m_Exp = 0;
  int m_Stars = 0;
  short m_tradeable = 1;
  short m_locked = 0;
  int m_blessTimes = 0;
  int m_inscriptionId = 0;

  // The older form without the bless count and the inscription (9 fields); those two keep their values.
  int parseOld(SocketPackageIn* package);

  // Fills card id, level, stars, attack and HP from the definition; false (nothing changed) without definition.
  bool MakeInfo(int cardId, int level, int stars);
  // Lineup cost: the definition's cost plus what the inscription's grade adds.
  int GetCost() const;

  template <class Io>
  bool oldWireFields(Io& io) {
    return io(m_CardUID, m_CardID, m_Attack, m_HP, m_Level, m_Exp, m_Stars, m_tradeable, m_locked);
  }
  template <class Io>
  bool wireFields(Io& io) {
    return oldWireFields(io) && io(m_blessTimes, m_inscriptionId);
  }
  WIRE_IO()
};

// A card read in the older 9-field form, for the lists of the older battle records.
class OldFormCard {
 public:
  CardInfo m_card;
  int parse(SocketPackageIn* package) { return m_card.parseOld(package); }
};

// The order of the player's sorted card list: the stronger card first.
bool CardSort(const CardInfo& a, const CardInfo& b);

}  // namespace cardbattle
