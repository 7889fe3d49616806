/*
 * Copies a card into a market offer, either fresh from a plain card or from another offer.
 */
#include "cardbattle/records/CardWareInfo.h"


namespace cardbattle {

void CardWareInfo::CopyFrom(const CardInfo& card) {
  // The cast selects CardInfo's assignment; assigning to *this would call CopyFrom again without
  // end.
  static_cast<CardInfo&>(*this) = card;
  m_WareUID = 0;
  m_price = 0;
  m_state = 0;
}

void CardWareInfo::CopyFrom(const CardWareInfo& other) {
  static_cast<CardInfo&>(*this) = other;
  m_WareUID = other.m_WareUID;
  m_price = other.m_price;
  m_selltime = other.m_selltime;
  m_state = other.m_state;
}


}  // namespace cardbattle
