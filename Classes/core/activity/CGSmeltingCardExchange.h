#pragma once

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// A card that tokens can be exchanged for during a window.
struct CGSmeltingCardExchange {
  int m_cardId = 0;
  int m_cost = 0;
  CGDateTime m_start;
  CGDateTime m_end;

  WIRE_FIELDS(m_cardId, m_cost, m_start, m_end)
};
