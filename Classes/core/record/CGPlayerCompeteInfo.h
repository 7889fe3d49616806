#pragma once

#include <map>

#include "common/wire/WireRecord.h"
#include "core/record/CGPlayerDailyRankInfo.h"

// The daily-rank state per compete type.
class CGPlayerCompeteInfo {
 public:
  // The record of the type, or null.
  CGPlayerDailyRankInfo* getCompeteInfo(int type);
  void setCompeteInfo(int type, const CGPlayerDailyRankInfo& info) { m_competeInfo[type] = info; }
  void Clear() { m_competeInfo.clear(); }

  std::map<int, CGPlayerDailyRankInfo> m_competeInfo;

  // i16 count; per entry the i32 type, then the record.
  WIRE_FIELDS(wire::pairs(m_competeInfo))
};
