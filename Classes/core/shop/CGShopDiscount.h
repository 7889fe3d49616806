#pragma once

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"
#include "core/shop/CGShopInfo.h"

class TiXmlElement;

// A timed discount on every item of one currency: the price is m_discount x price / 100 during the window.
struct CGShopDiscount {
  CGDateTime m_startTime;
  CGDateTime m_endTime;
  int m_type = CGShopInfo::E_PRICE_MONEY;
  int m_discount = 100;

  // "type" (gold, ticket or money), "discount", "starttime" and "endtime"; false (logged) when one is wrong.
  bool LoadConfig(const TiXmlElement* element);
  int DiscountedPrice(int price) const;

  WIRE_FIELDS(m_startTime, m_endTime, m_type, m_discount)
};
