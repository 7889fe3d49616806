#pragma once

#include <vector>

#include "common/wire/WireRecord.h"

namespace cardbattle {

// The battle's random table: bytes read unsigned (tables made by the client hold 1..100), with a read position
// that wraps to the start after the last byte. An empty table reads 0 and never moves.
class CardBattleRandInfo {
 public:
  int m_count = 0;
  std::vector<unsigned char> m_values;
  int m_position = 0;

  int getRandomValue() {
    const size_t count = m_values.size();
    // A negative position reads as a large one: one compare finds either outside the table.
    if (static_cast<size_t>(static_cast<unsigned>(m_position)) >= count) {
      if (count == 0) return 0;
      m_position = 0;
    }
    return m_values[static_cast<size_t>(m_position++)];
  }
  void resetPosition() { m_position = 0; }
  // Replaces the values by `count` new values 1..100 from lrand48 (the caller seeds it); position and count stay.
  void makeRandomValue(int count);

  // create sets m_count to the number of values and writes them; parse reads them and puts the position back to
  // the start.
  WIRE_IO()

  // Same number of values with the same bytes; position and count are not compared.
  bool operator==(const CardBattleRandInfo& other) const { return m_values == other.m_values; }
  bool operator!=(const CardBattleRandInfo& other) const { return !(*this == other); }

  template <class Io>
  bool wireFields(Io& io) {
    if constexpr (!Io::kReading) m_count = static_cast<int>(m_values.size());
    bool ok = io(wire::int32Counted(m_values));
    if constexpr (Io::kReading) {
      m_count = static_cast<int>(m_values.size());
      m_position = 0;
    }
    return ok;
  }
};

}  // namespace cardbattle
