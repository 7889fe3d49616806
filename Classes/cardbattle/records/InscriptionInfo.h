#pragma once

#include "common/wire/WireRecord.h"

namespace cardbattle {

// A stack of owned inscriptions of one kind.
class InscriptionInfo {
 public:
  int m_inscriptionId = 0;
  int m_count = 0;


  WIRE_FIELDS(m_inscriptionId, m_count)
};

}  // namespace cardbattle
