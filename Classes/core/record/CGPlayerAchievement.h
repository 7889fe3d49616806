/*
 * Wraps a single number as a wire record, zero until set.
 */
#pragma once

#include "common/wire/WireRecord.h"

struct CGPlayerAchievement {
  int m_value = 0;
  WIRE_FIELDS(m_value)
};
