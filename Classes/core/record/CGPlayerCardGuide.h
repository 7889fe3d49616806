#pragma once

#include <set>

#include "common/wire/WireRecord.h"

// The card ids the player has ever owned.
class CGPlayerCardGuide {
 public:
  void PushCard(int cardId) { m_cards.insert(cardId); }

  std::set<int> m_cards;

  WIRE_FIELDS(m_cards)
};
