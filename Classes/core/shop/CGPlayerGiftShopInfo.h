/*
 * Wraps the list of gifts as a wire record with that single field.
 */
#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/shop/CGGiftInfo.h"

struct CGPlayerGiftShopInfo {
  std::vector<CGGiftInfo> m_gifts;

  WIRE_FIELDS(m_gifts)
};
