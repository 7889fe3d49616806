#pragma once

class SocketPackage;
class SocketPackageIn;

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

  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);
  // The older form without the bless count and the inscription (9 fields); those two keep their values.
  int parseOld(SocketPackageIn* package);

  // Fills card id, level, stars, attack and HP from the definition; false (nothing changed) without definition.
  bool MakeInfo(int cardId, int level, int stars);
  // Lineup cost: the definition's cost plus what the inscription's grade adds.
  int GetCost() const;

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_CardUID);
    v.field(s.m_CardID);
    v.field(s.m_Attack);
    v.field(s.m_HP);
    v.field(s.m_Level);
    v.field(s.m_Exp);
    v.field(s.m_Stars);
    v.field(s.m_tradeable);
    v.field(s.m_locked);
    if (v.oldForm()) return;
    v.field(s.m_blessTimes);
    v.field(s.m_inscriptionId);
  }
};

// The order of the player's sorted card list: the stronger card first.
bool CardSort(const CardInfo& a, const CardInfo& b);

}  // namespace cardbattle
