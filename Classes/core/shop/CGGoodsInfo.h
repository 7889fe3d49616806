#pragma once

#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewards.h"

// One mystery shop offer; the three numbers are the server's and the scripts'.
struct CGGoodsInfo {
  CGGeneralRewards m_goods;
  int m_value1 = 0;
  int m_value2 = 0;
  int m_value3 = 0;

  WIRE_FIELDS(m_goods, m_value1, m_value2, m_value3)
};
