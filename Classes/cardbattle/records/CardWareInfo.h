#pragma once

#include "cardbattle/records/CardInfo.h"
#include "common/CGDateTime.h"

namespace cardbattle {

// A card offered on the player market: the card and its offer.
class CardWareInfo : public CardInfo {
 public:
  enum { E_WARE_TRADING = 1, E_WARE_TRADED = 2, E_WARE_CANCELED = 3, E_WARE_OVERDUE = 4 };

  long long m_WareUID = 0;
  int m_price = 0;
  CGDateTime m_selltime;
  int m_state = 0;

  CardWareInfo() = default;
  CardWareInfo(const CardInfo& card) { CopyFrom(card); }
  CardWareInfo(const CardWareInfo& other) = default;
  CardWareInfo& operator=(const CardInfo& card) { CopyFrom(card); return *this; }
  CardWareInfo& operator=(const CardWareInfo& other) { CopyFrom(other); return *this; }

  // From a plain card: the card fields are copied and the offer id, price and state cleared (the sell time stays).
  void CopyFrom(const CardInfo& card);
  void CopyFrom(const CardWareInfo& other);


  WIRE_FIELDS(static_cast<CardInfo&>(*this), m_WareUID, m_price, m_selltime, m_state)
};

}  // namespace cardbattle
