/*
 * Carries the player's notices as one list with an i16 count.
 */
#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/activity/CGBillboardData.h"

struct CGPlayerBillboardInfo {
  std::vector<CGBillboardData> m_billboards;

  WIRE_FIELDS(m_billboards)
};
