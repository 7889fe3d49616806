#pragma once

#include <string>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// One card shop item.
struct CGShopInfo {
  enum {
    E_PRICE_GOLD = 0,
    E_PRICE_TICKET = 1,
    E_PRICE_MONEY = 2
  };  // m_priceType, also CGShopDiscount::m_type

  int m_id = 0;  // sent in the buy request
  std::string m_name;
  std::string m_desc;  // not read by the native screens
  std::string m_icon;  // picture under "UI/ShopMenu/"; empty means "UI/ShopMenu/icn_shp1.png"
  int m_priceType = E_PRICE_GOLD;
  int m_price = 0;
  int m_hot = 0;
  bool m_limited = false;
  CGDateTime m_startTime;
  CGDateTime m_endTime;

  WIRE_FIELDS(m_id, m_name, m_desc, m_icon, m_priceType, m_price, m_hot, m_limited, m_startTime, m_endTime)
};
