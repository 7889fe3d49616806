#pragma once

#include <vector>

class SocketPackage;
class SocketPackageIn;

namespace cardbattle {

// The battle's random table: bytes read unsigned (tables made by the client hold 1..100), with a read position
// that wraps to the start after the last byte. An empty table reads 0 and never moves.
class CardBattleRandInfo {
 public:
  mutable int m_count = 0;
  std::vector<unsigned char> m_values;
  int m_position = 0;

  int getRandomValue();
  void resetPosition() { m_position = 0; }
  // Replaces the values by `count` new values 1..100 from lrand48 (the caller seeds it); position and count stay.
  void makeRandomValue(int count);

  // Sets m_count to the number of values and writes them.
  void create(SocketPackage* package) const;
  // Reads the values and puts the position back to the start.
  int parse(SocketPackageIn* package);

  // Same number of values with the same bytes; position and count are not compared.
  bool operator==(const CardBattleRandInfo& other) const { return m_values == other.m_values; }
  bool operator!=(const CardBattleRandInfo& other) const { return !(*this == other); }

  template <class S, class V>
  static void Fields(S& s, V& v) {
    int count = v.template list<int>(s.m_values);
    if (count >= 0) s.m_count = count;
    if constexpr (!V::kWrites) s.m_position = 0;
  }
};

}  // namespace cardbattle
