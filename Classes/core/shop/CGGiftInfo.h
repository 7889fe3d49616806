#pragma once

#include "common/wire/WireRecord.h"
#include "core/shop/CGGiftServerInfo.h"

// A gift as the gift shop lists it: the server's gift and one number more.
struct CGGiftInfo : CGGiftServerInfo {
  int m_value6 = 0;

  WIRE_FIELDS(static_cast<CGGiftServerInfo&>(*this), m_value6)
};
