#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/shop/CGShopDiscount.h"
#include "core/shop/CGShopInfo.h"

// The card shop: its items and timed discounts.
struct CGShopStruct {
  std::vector<CGShopInfo> m_shopItems;
  std::vector<CGShopDiscount> m_shopDiscounts;

  WIRE_FIELDS(m_shopItems, m_shopDiscounts)
};
