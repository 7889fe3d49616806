#pragma once

#include "cardbattle/records/CardInfo.h"

namespace cardbattle {

// A card of a reward return with its state (E_NORMAL: it joined the player's cards; any other state is only shown).
class CardInfoWithState : public CardInfo {
 public:
  enum { E_NORMAL = 1, E_SOLD = 2, E_EATED = 3, E_COMPOSED = 4, E_TRADING = 5, E_INMAIL = 6 };

  int m_state = E_NORMAL;


  WIRE_FIELDS(static_cast<CardInfo&>(*this), m_state)
};

}  // namespace cardbattle
