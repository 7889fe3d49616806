#pragma once

#include <map>
#include <string>

#include "common/CGSingleton.h"
#include "core/table/CGVipInfo.h"

// The VIP levels of "VipReward.xml", by level.
class CGVipManager : public CGSingleton<CGVipManager> {
 public:
  // Empties the table, then one entry per `VipReward` (the first entry of a level stays); an attribute
  // missing from a `VipReward` keeps the value of the entry before it. 0 when the file or its root `Vip` is
  // missing.
  int Load(const std::string& path);

  // A copy of the entry of the level; when there is none, of the lowest level (zeros for an empty table).
  CGVipInfo getVipInfo(int level) const;
  // The highest level whose payment limit is at most `paid`; 0 when none.
  int getVipLevelByPay(int paid) const;

  std::map<int, CGVipInfo> m_vipInfos;
};
